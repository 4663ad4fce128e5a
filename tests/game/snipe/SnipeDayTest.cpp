// The sniper days of the level plan played as a player plays them: the cars before the sniper
// decided by what the screen shows, the sniper arrested (he shows the finger and rams the
// roadblock), then the scope: a shot that misses, and one aimed at the marked wheel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../day/DayFixture.h"
#include "engine/core/Screen.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/CameraManager.h"
#include "game/level/scene/PointGroup.h"
#include "game/minigames/snipe/Snipe.h"
#include "game/minigames/snipe/SnipeUI.h"
#include "game/minigames/snipe/Snipe_Roadblock.h"

using namespace game;
using engine::Vector2;
using engine::Vector3;

namespace {

class SnipeDay : public DayTest {
 protected:
  // Plays the day up to the sniper at the window; false when the day did not get there.
  bool ToTheSniper(int level) {
    LaunchAt(level);
    QueueTheLastCarOnly();
    if (!StartDay() || !AtTheWindow()) return false;
    if (!Map::NowCar() || !Map::NowCar()->driver || !Map::NowCar()->driver->IsSnipe) {
      ADD_FAILURE() << "the day's last driver is no sniper";
      return false;
    }
    return true;
  }
  // The checks, then the decision that sends the sniper at the roadblock.
  bool Arrest() {
    // Whichever decision the buttons offer, he flees.
    return CheckThenDecide(mark);
  }
  std::vector<std::string> Snipes() {
    std::vector<std::string> out;
    for (const std::string& s : Steps(mark))
      if (s.rfind("Snipe", 0) == 0) out.push_back(s);
    return out;
  }
  // How often the clip has started since the game began.
  int Played(const std::string& clip) {
    const nlohmann::json e = Driver().Events(std::nullopt, "audio");
    int n = 0;
    if (e.contains("result") && e["result"].contains("audio"))
      for (const auto& a : e["result"]["audio"]) n += a.value("clip", "") == clip;
    return n;
  }
  SnipeUI* Scope() { return SnipeUI::Inst.Get(); }
  engine::Transform* Cam() { return CameraManager::Inst->transform(); }
  std::uint64_t mark = 0;
};

// Day 38: the car rams the roadblock (thrown up, then held in the air), the scope screen comes up
// 3.5 s after the sniper's escape begins with the third wheel marked on the "scoundrel" layer. A
// shot without aiming misses: recoil, ricochet, the view back where it was and a new try. A drag
// to the right puts the crosshair on the wheel: the bullet flies with the camera aboard, the car
// rolls over and the day is won 3 s after the bullet lands.
TEST_F(SnipeDay, DayThirtyEightMissThenHitTheMarkedWheel) {
  ASSERT_TRUE(ToTheSniper(1038));
  EXPECT_EQ(GameManger::GetDay(), 38);
  Car* car = Map::NowCar();
  ASSERT_TRUE(Snipe_Roadblock::Inst);
  const float blockY = Snipe_Roadblock::GetPos().y;
  ASSERT_TRUE(Arrest());
  ASSERT_TRUE(Until([this] { return Scope() != nullptr; }, 15)) << "no scope screen";
  Wait(0.1);
  EXPECT_EQ(Snipes(), std::vector<std::string>{"SnipeStart"});
  EXPECT_GT(Snipe_Roadblock::GetPos().y, blockY + 1) << "the roadblock was not thrown up";
  engine::Transform* wheel = car->wheel[2].Get();
  EXPECT_EQ(wheel->gameObject()->layer(), engine::Layers::NameToLayer("scoundrel"));
  EXPECT_TRUE(Shown(Scope()->vqhelp()));
  EXPECT_FALSE(Shown(Scope()->vqcenter()));
  const Vector3 view = Cam()->position();

  // A shot as it comes: the scope looks beside the wheel.
  const float w = static_cast<float>(engine::Screen::width());
  const Vector2 at{w / 2, 900};
  Driver().Press(at);
  Wait(0.3);
  EXPECT_TRUE(Shown(Scope()->vqcenter()));
  EXPECT_FALSE(Shown(Scope()->vqhelp()));
  EXPECT_FALSE(Shown(Scope()->vqtextbg()));
  EXPECT_NEAR(glm::distance(Cam()->position(), Snipe::Inst->shootCameraPos->position()), 0, 1e-3);
  Driver().Release(at);
  EXPECT_EQ(Played("Audio/98k_Shot"), 1);
  EXPECT_FALSE(Scope()->Canop);
  Wait(0.25);
  EXPECT_TRUE(Scope() != nullptr) << "a miss ends nothing";
  EXPECT_EQ(Played("Audio/ricochet"), 1);
  EXPECT_NEAR(glm::distance(Cam()->position(), view), 0, 1e-3);
  Wait(0.3);
  EXPECT_TRUE(Scope()->Canop);
  EXPECT_FALSE(Shown(Scope()->vqcenter()));

  // Aimed: a drag of 6/50 of the screen's width to the right turns the view 6 degrees.
  mark = Pub().AnalyticsMark();
  Driver().Press(at);
  Wait(0.3);
  for (int i = 1; i <= 6; ++i) Driver().Move({at.x + w * 6 / 50 * static_cast<float>(i) / 6, at.y});
  const Vector2 end{at.x + w * 6 / 50, at.y};
  Driver().Release(end);
  EXPECT_EQ(Scope(), nullptr) << "the shot missed";
  EXPECT_EQ(Snipes(), std::vector<std::string>{"SnipeEnd"});
  engine::Transform* bullet = Snipe::Inst->bullet.Get();
  Wait(0.5);
  EXPECT_TRUE(Shown(bullet->gameObject()));
  EXPECT_EQ(Cam()->parent(), bullet) << "the camera rides the bullet";
  Wait(1.1);
  EXPECT_EQ(Cam()->parent(), nullptr);
  const double landed = Now() + 0.9;
  ASSERT_TRUE(Until([&] { return !Shown(bullet->gameObject()); }, 1.5));
  EXPECT_NEAR(Now(), landed, 3.0 / 60);
  EXPECT_TRUE(car->GetComponent<engine::Rigidbody>() != nullptr) << "the car did not roll";
  ASSERT_TRUE(Until([this] { return Result() != nullptr; }, 3.5));
  EXPECT_NEAR(Now() - landed, 3.0, 3.0 / 60);
  EXPECT_TRUE(Result()->iswin);
}

// A car without its front marker rams from the stop as it stands: the escape is not lined up
// with the roadblock (and nothing breaks); the scope still comes up.
TEST_F(SnipeDay, CarWithoutFrontMarkerIsNotLinedUp) {
  ASSERT_TRUE(ToTheSniper(1038));
  Car* car = Map::NowCar();
  engine::Transform* head = car->transform()->Find("CarHead");
  ASSERT_NE(head, nullptr);
  engine::Object::Destroy(head->gameObject());
  engine::Transform* stop = Map::Inst->pointGroup->Snipe_CarPos.Get();
  const Vector3 kept = stop->position();
  ASSERT_TRUE(Arrest());
  // The car has driven to the stop the moment it crashes into the roadblock.
  ASSERT_TRUE(Until([&] { return std::abs(car->transform()->position().x - kept.x) < 1e-3; }, 12))
      << "the car went to " << car->transform()->position().x << ", not to the stop at " << kept.x;
  EXPECT_NEAR(stop->position().x, kept.x, 1e-4);
  ASSERT_TRUE(Until([this] { return Scope() != nullptr; }, 5));
}

}  // namespace
