/*
 * Steps the offline overlay through simulated time: the fixture forces the network state, frames
 * run past whole seconds, and the overlay's counter and visibility are read back. Ten failed
 * checks in a row show it, and one success clears the count or hides it. Sample times sit a little
 * before or after a check, so that frame rounding cannot move a check across them.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/NotNetwork.h"

using namespace game;

namespace {

class NotNetworkTest : public ScreensFixture {
 protected:
  NotNetworkTest() {
    // The network state is forced before the overlay exists, so that its first check cannot read
    // whatever the device itself reports.
    Online(true);
    overlay = NotNetwork::Create();
  }
  void Online(bool reachable) { engine::Device::Current().Network().Force(reachable); }
  bool Shown() { return overlay->vqmask()->activeSelf(); }
  // Runs `checks` more checks (one a second), stopping just after the last of them.
  void RunChecks(int checks) { RunUntil(Eng().time().time + checks + 0.05); }

  NotNetwork* overlay = nullptr;
};

TEST_F(NotNetworkTest, ShowsAtTheTenthFailedCheckAndHidesAtTheFirstSuccess) {
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(NotNetwork::Create(), overlay);  // every later level finds the same overlay
  EXPECT_FALSE(Shown());
  RunChecks(3);
  EXPECT_FALSE(Shown());  // online: nothing to count
  EXPECT_EQ(overlay->NotReachableTime, 0);
  const double lost = Eng().time().time;
  Online(false);
  // `lost` is about 3.05 s, so failed checks fall near 4, 5 ... 12 s: nine by now. The tenth comes
  // near 13 s, just before lost + 10.1.
  RunUntil(lost + 9.9);
  EXPECT_FALSE(Shown());
  EXPECT_FLOAT_EQ(overlay->NotReachableTime, 9);
  RunUntil(lost + 10.1);
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(overlay->NotReachableTime, 0);
  RunChecks(5);
  EXPECT_TRUE(Shown());  // still offline: it stays, and counts nothing

  const double back = Eng().time().time;
  Online(true);
  RunUntil(back + 1.05);
  EXPECT_FALSE(Shown());
}

TEST_F(NotNetworkTest, OneSuccessAmongFailuresStartsTheCountAgain) {
  const double lost = Eng().time().time;
  Online(false);
  RunUntil(lost + 9.5);  // nine failed checks
  EXPECT_EQ(overlay->NotReachableTime, 9);
  Online(true);
  RunUntil(lost + 10.5);  // one success
  EXPECT_EQ(overlay->NotReachableTime, 0);
  Online(false);
  // The success near 10 s cleared the count, so the failures from 11 to 19 s make nine. A count
  // that had only paused at nine would show the overlay at 11 s.
  RunUntil(lost + 19.9);  // nine more failures
  EXPECT_FALSE(Shown());
  RunUntil(lost + 20.1);  // the tenth in a row
  EXPECT_TRUE(Shown());
}

TEST_F(NotNetworkTest, ALongFrameRunsOneCheckAndCarriesTheRest) {
  Online(false);
  engine::Time::SetTimeScale(150);  // 2.5 s of game time a frame
  for (int frame = 1; frame <= 9; ++frame) {
    Eng().Step();
    ASSERT_FALSE(Shown()) << "frame " << frame;
  }
  // A frame adds 2.5 s and its single check takes 1 s away, so 1.5 s is left over per frame: 13.5
  // s after nine.
  EXPECT_NEAR(overlay->time, 9 * 1.5f, 1e-3f);
  Eng().Step();
  EXPECT_TRUE(Shown());
}

TEST_F(NotNetworkTest, TheShownOverlayTakesEveryTouch) {
  engine::GameObject* under = engine::GameObject::Create("under", canvas->transform());
  auto* rect = under->UseTransform<engine::RectTransform>();
  rect->SetSizeDelta({600, 300});
  under->AddComponent<engine::Image>();
  int clicks = 0;
  under->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  const auto at = engine::UiQueries::TapPoint(*under);
  ASSERT_TRUE(at);
  TapAt(*at);
  ASSERT_EQ(clicks, 1);  // hidden, the overlay is out of the way

  Online(false);
  RunChecks(10);
  ASSERT_TRUE(Shown());
  TapAt(*at);
  EXPECT_EQ(clicks, 1);
  Online(true);
  RunChecks(1);
  TapAt(*at);
  EXPECT_EQ(clicks, 2);
}

TEST_F(NotNetworkTest, TheOverlayPicturesThrobWhileShown) {
  engine::LogCapture log;
  for (engine::Animator* a : {overlay->vqhand_Animator(), overlay->vqphone_Animator(), overlay->vqsign_Animator()}) {
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->controller(), nullptr);
  }
  Online(false);
  RunChecks(10);
  ASSERT_TRUE(Shown());
  Eng().RunSeconds(0.5f);
  // An assigned controller alone does not prove that anything moves; a scale above 1.05 does.
  EXPECT_GT(overlay->vqphoneTransform()->localScale().x, 1.05f);
  EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
