// The shipped days at the checkpoint, over the game's own assets: the maps, cars, drivers and
// officer models a player sees.
#include <cmath>

#include "SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "game/level/scene/Face.h"
#include "game/level/scene/ManPolice.h"

using game::Car;
using game::Map;
using game::Peaple;
using game::PointGroup;

class ShippedMap : public SceneTest {
 protected:
  ShippedMap() {
    setenv("CHECKPOINT_ASSETS", kAssets, 1);
    engine::AnimatorController::ClearCache();
    engine::Resources::SetRoot(kAssets);
  }
  static constexpr const char* kAssets = CHECKPOINT_SOURCE_DIR "/assets";
};

namespace {
struct Expected {
  bool girl;
  int headId;
  int matchNumber;
  bool differentPlate;
};
struct Day {
  const char* map;
  std::vector<Expected> cars;
};
// The days as the level plan lays them out: queue order, the driver's sex and photo, the verdict.
const std::vector<Day> kDays = {
    {"map1", {{true, 12, 1, false}, {false, 7, 0, true}}},
    {"map5", {{false, 3, 2, false}, {true, 21, 3, false}, {true, 30, 0, false}}},
};
}  // namespace

TEST_F(ShippedMap, EachDayHasItsAnchorsColleagueAndCarsWithTheirDriversAndCards) {
  for (const Day& day : kDays) {
    SCOPED_TRACE(day.map);
    engine::LogCapture log;
    Map* map = Load(day.map);
    ASSERT_NE(map, nullptr);
    for (const engine::LogEntry& e : log.Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
    PointGroup* points = map->pointGroup.Get();
    ASSERT_NE(points, nullptr);
    for (auto anchor : {&PointGroup::carStop, &PointGroup::carGo, &PointGroup::rolePos1, &PointGroup::rolePos3,
                        &PointGroup::cameraPos1, &PointGroup::ManPolicePos, &PointGroup::RoleLevelGrowCamera})
      EXPECT_TRUE((points->*anchor).Get());
    EXPECT_TRUE(game::ManPolice::Inst);
    ASSERT_TRUE(game::Role::Inst);
    EXPECT_EQ(game::Role::Inst->gameObject()->name(), "womanRole3");

    ASSERT_EQ(map->carList.size(), day.cars.size());
    for (size_t i = 0; i < day.cars.size(); ++i) {
      SCOPED_TRACE(i);
      Car* car = CarAt(static_cast<int>(i));
      const Expected& want = day.cars[i];
      EXPECT_EQ(car->matchNumber, want.matchNumber);
      ASSERT_TRUE(car->driver);
      Peaple* d = car->driver.Get();
      EXPECT_EQ(d->transform()->parent(), car->driverParent.Get());
      EXPECT_EQ(d->IsGirl, want.girl);
      EXPECT_EQ(d->headId, want.headId);
      // The face is the card's photo: the head mesh is that photo's person.
      auto* head = d->transform()->Find("model/hips/spine/head");
      ASSERT_NE(head, nullptr);
      EXPECT_TRUE(head->gameObject()->GetComponent<game::Face>());
      EXPECT_EQ(car->Plate().size(), 5u);
      EXPECT_EQ(car->IDF->text, car->Plate());
      if (want.differentPlate)
        EXPECT_NE(d->carId, car->Plate());
      else
        EXPECT_EQ(d->carId, car->Plate());
      EXPECT_EQ(car->wheel.size(), 4u);
      EXPECT_TRUE(car->ARole && car->ACamera && car->BRole && car->BCamera && car->window && car->windowDownPos);
    }
    // The day ends on its guilty car.
    EXPECT_EQ(day.cars.back().matchNumber, 0);
    engine::Object::Destroy(map->gameObject());
    Eng().Step();
  }
}

TEST_F(ShippedMap, DayOnesFirstCarStopsAtTheBarrierAndItsDriverHandsTheLicenceToTheOfficer) {
  Map* map = Load("map1");
  ASSERT_NE(map, nullptr);
  Car* first = CarAt(0);
  const engine::Vector3 queued = CarAt(1)->transform()->position();
  Map::StartGame(true);
  Run(Map::CarMoveTime + 0.1f);
  ExpectNear(first->transform()->position(), Point(&PointGroup::carStop)->position(), 0.05f, "at the barrier");
  // The second car has moved up behind it.
  EXPECT_LT(CarAt(1)->transform()->position().x, queued.x - 1.0f);
  EXPECT_GT(CarAt(1)->transform()->position().x, first->transform()->position().x + 4.0f);
  // The window is wound down and the driver reaches out with the licence.
  Run(Car::kWindowTime + 0.2f);
  EXPECT_LT(first->window->position().y, first->transform()->position().y);
  Peaple* driver = first->driver.Get();
  EXPECT_EQ(driver->NowState(), Peaple::exitCar);
  // The officer has walked to the window, beside the driver.
  Run(0.5f);
  ExpectNear(Officer()->position(), Point(&PointGroup::rolePos3)->position(), 0.05f, "officer at the window");
  const engine::Vector3 gap = Officer()->position() - driver->transform()->position();
  EXPECT_LT(std::sqrt(gap.x * gap.x + gap.z * gap.z), 2.0f);
  // The hand-over clip ends by bringing the slider: the plate check on this car opens its buttons.
  EXPECT_TRUE(Map::CheakMatchNumber());
}
