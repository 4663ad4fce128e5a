#include <gtest/gtest.h>

#include <string>

#include "ScreensFixture.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/TipsUI.h"

using namespace game;

namespace {

// "@1004" VICTORY, "@1005" NEXT, "@1006" DAY in the text table.
class TipsUITest : public ScreensFixture {
 protected:
  void MakeRunner() { runner = engine::GameObject::Create("DelayDoSomeThing")->AddComponent<DelayDoSomeThing>(); }

  // What the player sees: "" when no notice is on screen.
  std::string OnScreen() {
    TipsUI* tips = TipsUI::Inst.Get();
    if (!tips || !tips->vqbg()->activeSelf()) return "";
    return tips->vqText_Text()->text();
  }
  float Alpha() { return TipsUI::Inst.Get()->vqbg_CanvasGroup()->alpha; }

  DelayDoSomeThing* runner = nullptr;
};

TEST_F(TipsUITest, QueuedNoticesShowOneAfterAnotherInOrder) {
  MakeRunner();
  TipsUI::ShowTips("@1004");
  TipsUI::ShowTips("@1005");
  TipsUI::ShowTips("@1006");
  ASSERT_NE(TipsUI::Inst.Get(), nullptr);
  EXPECT_EQ(OnScreen(), "VICTORY");
  EXPECT_EQ(Alpha(), 0.0f);
  EXPECT_EQ(TipsUI::Inst.Get()->list.size(), 2u);

  RunUntil(0.25);
  EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
  RunUntil(0.6);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  // Each notice: half a second of fade, a second and a half on screen.
  struct Sample {
    double at;
    const char* seen;
  };
  for (Sample s : {Sample{1.95, "VICTORY"}, Sample{2.05, "NEXT"}, Sample{3.95, "NEXT"}, Sample{4.05, "DAY"},
                   Sample{5.95, "DAY"}, Sample{6.05, ""}}) {
    RunUntil(s.at);
    EXPECT_EQ(OnScreen(), s.seen) << "at " << s.at << " s";
  }
  EXPECT_TRUE(TipsUI::Inst.Get()->list.empty());
  EXPECT_TRUE(TipsUI::Inst);  // the screen stays for the next notice
}

TEST_F(TipsUITest, ANoticeWaitsOnlyWhileAnotherIsOnScreen) {
  MakeRunner();
  TipsUI::ShowTips("@1004");
  RunUntil(1.0);
  TipsUI::ShowTips("@1005");  // waits its turn, and does not stretch the first one
  EXPECT_EQ(OnScreen(), "VICTORY");
  RunUntil(2.05);
  EXPECT_EQ(OnScreen(), "NEXT");
  RunUntil(4.5);
  EXPECT_EQ(OnScreen(), "");
  TipsUI::ShowTips("@1006");  // nothing on screen: at once
  EXPECT_EQ(OnScreen(), "DAY");
}

TEST_F(TipsUITest, NoticesGoOnWithoutTheRunnerOfDelayedCalls) {
  // No runner at all: the toast times its own hold.
  TipsUI::ShowTips("@1004");
  TipsUI::ShowTips("@1005");
  RunUntil(2.05);
  EXPECT_EQ(OnScreen(), "NEXT");
  // A runner that goes during a hold: the rest of the hold is kept, not dropped nor restarted.
  MakeRunner();
  TipsUI::ShowTips("@1006");
  RunUntil(3.0);
  ASSERT_EQ(OnScreen(), "NEXT");
  engine::Object::Destroy(runner->gameObject());
  RunUntil(3.95);
  EXPECT_EQ(OnScreen(), "NEXT");
  RunUntil(4.05);
  EXPECT_EQ(OnScreen(), "DAY");
  RunUntil(6.05);
  EXPECT_EQ(OnScreen(), "");
}

TEST_F(TipsUITest, AClosedToastScreenGetsNoLateCalls) {
  MakeRunner();
  // Closed during the fade, and again during the hold: the new screen keeps its own pace.
  for (double closeAt : {0.2, 1.0}) {
    const double t0 = Eng().time().time;
    TipsUI::ShowTips("@1004");
    RunUntil(t0 + closeAt);
    TipsUI::Close();
    EXPECT_FALSE(TipsUI::Inst);
    Eng().Step();
    const double t1 = Eng().time().time;
    TipsUI::ShowTips("@1005");
    RunUntil(t0 + 2.1);  // past the old notice's end
    EXPECT_EQ(OnScreen(), "NEXT") << "closed at " << closeAt << " s";
    RunUntil(t1 + 2.1);
    EXPECT_EQ(OnScreen(), "") << "closed at " << closeAt << " s";
    TipsUI::Close();
    Eng().Step();
  }
  TipsUI::Close();  // none: nothing
}

}  // namespace
