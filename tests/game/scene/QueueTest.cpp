// The day's flow at the barrier: set-up, the walk-in, the queue, the slider, the checks, the
// money and the end of the day.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/tween/Tweens.h"
#include "game/level/scene/FrontTrunk.h"
#include "game/level/scene/ManPolice.h"
#include "game/level/scene/Trunk.h"
#include "game/level/ui/LevelUI.h"

using namespace game;
using engine::Vector3;

namespace {

constexpr float kPos = 0.1f;  // one frame of the quickest move (the camera, 4 units a second) is inside this

class Queue : public SceneTest {
 protected:
  // The day started and the walk-in over: the first car at the barrier, the camera on the officer.
  Map* StartedDay(const std::string& name = "mapQueue") {
    Map* map = Load(name);
    Map::StartGame(true);
    Run(3.0f);
    return map;
  }
};

TEST_F(Queue, TheStartPutsTheOfficerAndTheCameraAtTheirFirstPosesAtOnce) {
  Map* map = Load("mapQueue");
  ASSERT_TRUE(map && Role::Inst);
  ExpectNear(Officer()->position(), Point(&PointGroup::rolePos1)->position(), 1e-4f, "officer");
  ExpectAngles(Officer()->eulerAngles(), Point(&PointGroup::rolePos1)->eulerAngles(), 1e-3f, "officer");
  ExpectNear(Cam()->position(), Point(&PointGroup::cameraPos1)->position(), 1e-4f, "camera");
  ExpectAngles(Cam()->eulerAngles(), Point(&PointGroup::cameraPos1)->eulerAngles(), 1e-3f, "camera");
  EXPECT_EQ(Role::Inst->SkinId, 3);
  EXPECT_EQ(Officer()->parent(), map->transform());
  EXPECT_TRUE(LevelUI::Inst);
  // The queue is the cars in the order of the template, waiting for the day to start.
  ASSERT_EQ(map->carList.size(), 3u);
  EXPECT_EQ(CarAt(0)->gameObject()->name(), "car1");
  EXPECT_EQ(CarAt(2)->gameObject()->name(), "car3");
  EXPECT_EQ(Map::GetCarIndex(), 0);
  EXPECT_FALSE(Map::NowCar());
}

TEST_F(Queue, TheDaysMoneyStartsAt100AndAt200OnStandAloneDays) {
  struct Case {
    const char* what;
    void (*set)(Map&);
    int money;
  };
  const Case cases[] = {
      {"plain", [](Map&) {}, 100},
      {"court", [](Map& m) { m.CourtGameList.push_back({}); }, 200},
      {"scan car", [](Map& m) { m.ScanCarGameId = 2; }, 200},
      {"break car", [](Map& m) { m.BreakCarId = 3; }, 200},
  };
  for (const Case& c : cases) {
    Load("mapQueue", c.set);
    EXPECT_EQ(Map::GetMoney(), c.money) << c.what;
    Map::AddMoney(-130);
    EXPECT_EQ(Map::GetMoney(), c.money - 130) << c.what << ": money has no floor";
    engine::Object::Destroy(Map::Inst->gameObject());
    Eng().Step();
  }
}

TEST_F(Queue, TheWalkInMovesTheCameraThenTheOfficerWhileTheFirstCarDrivesUp) {
  Load("mapQueue");
  const double t0 = Now();
  Map::StartGame(false);
  Car* first = CarAt(0);
  Car* second = CarAt(1);
  const Vector3 firstStart = first->transform()->position();
  RunUntil(t0 + 0.95);
  EXPECT_FALSE(Map::NowCar()) << "the day starts after a second";
  RunUntil(t0 + 1.0 + 1.0 / 60);
  const double s = Now();  // the walk-in starts on this frame
  EXPECT_EQ(Map::NowCar(), first);
  ExpectNear(Officer()->position(), Point(&PointGroup::rolePos2)->position(), 1e-4f, "officer placed at once");
  RunUntil(s + 0.5);
  ExpectNear(Cam()->position(), Point(&PointGroup::cameraPos2)->position(), kPos, "camera at cameraPos2 in 0.5 s");
  EXPECT_EQ(Role::Inst->nowState, Role::walk);
  RunUntil(s + 0.5 + 1.5);
  ExpectNear(Cam()->position(), first->CCameraPostion, kPos, "camera on the car's pose 1.5 s later");
  ExpectAngles(Cam()->eulerAngles(), first->CCameraRatotion, 0.5f, "camera turned to the car's pose");
  EXPECT_NE(Cam()->parent(), Officer()) << "still walking";
  RunUntil(s + 2.5);
  // The first car reaches the barrier after 2.5 s and the second has taken its place.
  ExpectNear(first->transform()->position(), Point(&PointGroup::carStop)->position(), kPos, "first car");
  ExpectNear(second->transform()->position(), firstStart, kPos, "second car moved up");
  RunUntil(s + 0.5 + 2.0 + 2.0 / 60);
  ExpectNear(Officer()->position(), Point(&PointGroup::rolePos3)->position(), kPos, "officer at rolePos3 in 2 s");
  EXPECT_EQ(Role::Inst->nowState, Role::idle);
  EXPECT_EQ(Cam()->parent(), Officer()) << "the camera rides with the officer";
  ExpectNear(CameraManager::Inst->centerPos, Cam()->localPosition(), 1e-4f, "slider centre recorded");
}

TEST_F(Queue, TheSliderWalksTheOfficerAndTheCameraAlongTheCarAndClampsOutside) {
  StartedDay();
  Car* car = Map::NowCar();
  ASSERT_TRUE(car);
  const Vector3 centre = CameraManager::Inst->centerPos;
  struct Case {
    float value;
    engine::Transform* role;
    Vector3 camera;
  };
  const Case cases[] = {
      {0, car->ARole.Get(), car->ACamera->localPosition()},   {0.5f, Point(&PointGroup::rolePos3), centre},
      {1, car->BRole.Get(), car->BCamera->localPosition()},   {-0.7f, car->ARole.Get(), car->ACamera->localPosition()},
      {1.8f, car->BRole.Get(), car->BCamera->localPosition()},
  };
  for (const Case& c : cases) {
    Map::SliderChange(c.value);
    ExpectNear(Officer()->position(), c.role->position(), 1e-4f, "officer at " + std::to_string(c.value));
    ExpectNear(Cam()->localPosition(), c.camera, 1e-4f, "camera at " + std::to_string(c.value));
  }
  // The officer's turn blends the angle numbers toward the end anchor's yaw taken in [-180, 180).
  Map::SliderChange(1);
  ExpectAngles(Officer()->eulerAngles(), {0, -30, 0}, 1e-3f, "facing as BRole");
  Map::SliderChange(0.25f);
  ExpectNear(Officer()->position(), (car->ARole->position() + Point(&PointGroup::rolePos3)->position()) * 0.5f, 1e-4f);
}

TEST_F(Queue, WithoutACarAtTheBarrierTheSliderAndTheCarsDepartureDoNothing) {
  Load("mapQueue");
  const Vector3 officer = Officer()->position();
  const Vector3 camera = Cam()->position();
  Map::SliderChange(0.1f);
  Map::GoOnCarMove();
  EXPECT_FALSE(Map::CheakMatchNumber());
  Map::DoChoose(Map::relese);
  Run(3);
  ExpectNear(Officer()->position(), officer, 1e-5f);
  ExpectNear(Cam()->position(), camera, 1e-5f);
  EXPECT_EQ(Map::GetCarIndex(), 0);
  EXPECT_EQ(Map::GetMoney(), 100);
  EXPECT_EQ(Verdict(), -1);
}

TEST_F(Queue, ChecksOpenTheButtonsAtTheCarsMatchNumberAndNeverOnAGuiltyCar) {
  Map* map = StartedDay();
  ASSERT_EQ(Map::NowCar()->matchNumber, 2);
  EXPECT_FALSE(Map::CheakMatchNumber());
  EXPECT_TRUE(Map::CheakMatchNumber());
  EXPECT_TRUE(Map::CheakMatchNumber()) << "a further right check shows the buttons again";
  EXPECT_EQ(map->carMatchNumber, 3);
  Map::NowCar()->matchNumber = 0;  // a guilty car counts nothing
  map->carMatchNumber = 0;
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Map::CheakMatchNumber());
  EXPECT_EQ(map->carMatchNumber, 0);
}

TEST_F(Queue, ReleasingEveryCarRunsTheQueueToAWinTwoSecondsAfterTheLastCar) {
  Map* map = StartedDay();
  // car1 and car2 are innocent (+50 each); car3 is guilty (-25).
  int expected = 100;
  for (int i = 0; i < 3; ++i) {
    Car* car = Map::NowCar();
    ASSERT_EQ(car, CarAt(i));
    EXPECT_EQ(Trunk::Inst.Get(), nullptr);
    EXPECT_EQ(Peaple::Driver.Get(), car->driver.Get());
    expected += car->matchNumber == 0 ? -UserData::WrongChooseMoney : UserData::RightChooseMoney;
    Map::DoChoose(Map::relese);
    EXPECT_EQ(Map::GetMoney(), expected);
    // No after-check lines: the car leaves at once, and the next one comes 1 s later.
    Run(0.5f + 2.0f + 0.1f);
    EXPECT_FALSE(car->gameObject()->activeSelf()) << "a car that has left is hidden";
    if (i < 2) {
      EXPECT_EQ(Map::NowCar(), CarAt(i + 1));
      Run(1.0f);  // the next car at the barrier
    }
  }
  const double lastCall = Now();  // the queue ran out 1 s after the last release
  EXPECT_EQ(map->carListIndex, 3);
  EXPECT_EQ(Verdict(), -1);
  RunUntil(lastCall - 1.6 + 2.0 - 0.05);
  EXPECT_EQ(Verdict(), -1);
  RunUntil(lastCall - 1.6 + 2.0 + 0.05);
  EXPECT_EQ(Verdict(), 1);
  EXPECT_EQ(Map::GetMoney(), 100 + 50 + 50 - 25);
}

TEST_F(Queue, ArrestsEndTheDayAndTheVerdictFollowsTheCar) {
  struct Case {
    int match;
    int verdict;
    int money;
  };
  for (Case c : {Case{0, 1, 150}, Case{2, 0, 100}}) {
    StartedDay();
    Map::NowCar()->matchNumber = c.match;
    Map::DoChoose(Map::arrest);
    EXPECT_EQ(Map::GetMoney(), c.money);
    Run(1.9f);
    EXPECT_EQ(Verdict(), -1);
    Run(0.2f);
    EXPECT_EQ(Verdict(), c.verdict) << c.match;
    EXPECT_EQ(Map::GetCarIndex(), 1) << "the queue does not go on";
    GameResult::Close();
    engine::Object::Destroy(Map::Inst->gameObject());
    Eng().Step();
  }
  Map::DoChoose(7);
}

// The first day after a promotion opens in the old uniform; the salute (with the colleague, or
// at once without one) ends in the new uniform, and the interface comes back 2 s later.
TEST_F(Queue, APromotionEndsInTheNewUniformWithOrWithoutAColleague) {
  for (const bool colleague : {true, false}) {
    SCOPED_TRACE(colleague ? "with the colleague" : "without a colleague");
    game::UserData::PeopleSkinId.SetValue(5);
    LevelUI::OldRoleSkinId = 3;
    Map* map = Load("mapQueue");
    ASSERT_EQ(Role::GetSkinId(), 3) << "the day opens in the old uniform";
    if (!colleague) {
      engine::Object::Destroy(ManPolice::Inst->gameObject());
      Eng().Step();
    }
    LevelUI::SetVisible(false);
    const double start = Now();
    Map::RoleGrowEffect();
    // The salute takes the colleague's 1.5 s walk and 2 s of saluting.
    const double saluted = start + (colleague ? 3.5 : 0.0);
    RunUntil(saluted + 0.2);
    EXPECT_EQ(Role::GetSkinId(), 3) << "still walking back to the start";
    RunUntil(saluted + 0.3);
    EXPECT_EQ(Role::GetSkinId(), 5);
    EXPECT_EQ(LevelUI::OldRoleSkinId, 0);
    ExpectNear(Officer()->position(), Point(&PointGroup::rolePos1)->position(), 1e-4f);
    EXPECT_FALSE(LevelUI::Inst->gameObject()->activeSelf());
    RunUntil(saluted + 0.25 + 2.05);
    EXPECT_TRUE(LevelUI::Inst->gameObject()->activeSelf()) << "the interface is back";
    engine::Object::Destroy(map->gameObject());
    LevelUI::Close();
    Eng().Step();
  }
  game::UserData::PeopleSkinId.SetValue(3);
}

TEST_F(Queue, TheLevelCountsAsAbsentFromTheMomentItsRootIsDestroyed) {
  Map* map = StartedDay();
  engine::Object::Destroy(map->gameObject());
  EXPECT_FALSE(Map::Inst);
  EXPECT_EQ(Map::GetMoney(), 0);
  EXPECT_EQ(Map::GetCarIndex(), 0);
  EXPECT_EQ(Map::GetBreakCarId(), 1);
  EXPECT_EQ(Map::GetScanCarGameId(), 1);
  EXPECT_EQ(Map::GetWantedTipsKey(), 1001);
  EXPECT_TRUE(Map::WantedIsGirl());
  EXPECT_FALSE(Map::GetCarBubble());
  EXPECT_FALSE(Map::LoadRole(true));
  Map::SliderChange(0.2f);
  Map::CarMove();
  Eng().Step();
}

TEST_F(Queue, LoadingTheOfficerAgainInTheSameSkinOnlyShowsHim) {
  Load("mapQueue");
  Role* first = Role::Inst.Get();
  first->gameObject()->SetActive(false);
  EXPECT_FALSE(Map::LoadRole(false));
  EXPECT_EQ(Role::Inst.Get(), first);
  EXPECT_TRUE(first->gameObject()->activeSelf());
  UserData::PeopleSkinId.SetValue(5);
  EXPECT_TRUE(Map::LoadRole(false));
  EXPECT_EQ(Role::GetSkinId(), 5);
  EXPECT_NE(Role::Inst.Get(), first);
  // Before a promotion the day opens in the old uniform.
  LevelUI::OldRoleSkinId = 3;
  EXPECT_TRUE(Map::LoadRole(true));
  EXPECT_EQ(Role::GetSkinId(), 3);
  LevelUI::OldRoleSkinId = 0;
}

TEST_F(Queue, CourtStepsAreFoundByKeyInListOrder) {
  Load("mapQueue", [](Map& m) {
    m.CourtGameList = {{151003, 151004, 151006, 0, 0, false}, {151004, 1, 0, 0, 0, false}, {151004, 0, 0, 0, 0, true}};
  });
  ASSERT_NE(Map::GetCourtGameItem(151004), nullptr);
  EXPECT_EQ(Map::GetCourtGameItem(151004)->choose1, 1);
  EXPECT_EQ(Map::GetCourtGameItem(999), nullptr);
  EXPECT_TRUE(Map::IsCourtGame());
}

}  // namespace
