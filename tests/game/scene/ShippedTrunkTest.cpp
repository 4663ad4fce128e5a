// The shipped days' trunks and hoods, over the game's own assets: what each car of the level plan
// carries reaches its trunk, and a harmless trunk plays through to its check on the real car.
#include "SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/OutlineHighlight.h"
#include "game/level/scene/FrontTrunk.h"
#include "game/level/scene/Item.h"
#include "game/level/scene/Trunk.h"
#include "game/level/scene/TwoTrunk.h"
#include "game/minigames/bomb/Bomb.h"
#include "game/minigames/codecase/CodeCase.h"
#include "game/minigames/enginerepair/MaintenanceEngine.h"
#include "game/minigames/refuel/Refuel.h"

using namespace game;

class ShippedTrunks : public ShippedSceneTest {
 protected:
  static Trunk* TrunkOf(Car* car) { return car->gameObject()->GetComponentInChildren<Trunk>(false); }
};

TEST_F(ShippedTrunks, EachPlannedTrunkHoldsWhatTheLevelPlanPutsInIt) {
  struct Case {
    int map, car;  // the map and the car's place in its queue (from 0)
    int harmless;
    int contraband;  // its picture id, 0 for none
    bool caseGame, bomb, van;
    int gunmen, hostages;
  };
  const Case cases[] = {
      {2, 0, 2, 0, false, false, false, 0, 0},  // the tutorial trunk
      {2, 1, 0, 0, false, false, false, 0, 0},  // empty
      {3, 2, 2, 2, false, false, false, 0, 0},  // two bags and the drugs
      {9, 3, 0, 0, true, false, false, 0, 0},   // a case hiding the gun
      {10, 2, 0, 0, false, false, false, 2, 0},
      {13, 3, 0, 0, false, true, false, 0, 0},
      {14, 3, 0, 0, false, false, false, 0, 1},
      {17, 0, 3, 0, false, false, true, 0, 0},  // the van's two doors
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("map " + std::to_string(c.map) + " car " + std::to_string(c.car + 1));
    engine::LogCapture log;
    Map* map = Load("map" + std::to_string(c.map));
    ASSERT_NE(map, nullptr);
    Trunk* t = TrunkOf(CarAt(c.car));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(dynamic_cast<TwoTrunk*>(t) != nullptr, c.van);
    EXPECT_TRUE(t->gameObject()->GetComponent<engine::BoxCollider>()) << "a tap box";
    EXPECT_TRUE(t->gameObject()->GetComponent<engine::OutlineHighlight>()) << "a glow";
    int harmless = 0, contraband = 0;
    for (const auto& h : t->itemList) {
      ASSERT_TRUE(h);
      if (h->IsContraband) {
        contraband = h->PicId;
        EXPECT_EQ(h->nameKey, 111000 + h->PicId);
      } else {
        ++harmless;
      }
    }
    EXPECT_EQ(harmless, c.harmless);
    EXPECT_EQ(contraband, c.contraband);
    EXPECT_EQ(bool(t->codecase), c.caseGame);
    EXPECT_EQ(bool(t->bomb), c.bomb);
    EXPECT_EQ(t->LivePeaple(), c.gunmen);
    int hostages = 0;
    for (const auto& p : t->peapleList) hostages += p && p->IsKidnap;
    EXPECT_EQ(hostages, c.hostages);
    for (const engine::LogEntry& e : log.Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
    engine::Object::Destroy(map->gameObject());
    Eng().Step();
  }
}

// Day 2's first car as the player meets it: the trunk glows at the rear, opens, its two bags
// light up, fly out when tapped, drop back in and the trunk check passes.
TEST_F(ShippedTrunks, DayTwosTrunkPlaysThroughToItsCheck) {
  Map* map = Load("map2");
  ASSERT_NE(map, nullptr);
  Map::StartGame(true);
  Run(Map::CarMoveTime + 1.5f);
  Trunk* t = Trunk::Inst.Get();
  ASSERT_EQ(t, TrunkOf(CarAt(0)));
  EXPECT_EQ(FrontTrunk::Inst.Get(), nullptr) << "this driver needs no hood work";
  Trunk::SetOutlieVisible(true);
  t->OnMouseUpAsButton();
  Run(0.85f);
  ASSERT_TRUE(Trunk::IsOpen());
  ASSERT_EQ(t->itemList.size(), 2u);
  const int before = map->carMatchNumber;
  for (const auto& item : t->itemList) {
    EXPECT_TRUE(item->ShowLine());
    item->OnMouseUpAsButton();
  }
  Run(0.75f + 0.5f + 1.1f);
  EXPECT_EQ(map->carMatchNumber, before + 1);
  EXPECT_TRUE(t->IsClosed());
}

TEST_F(ShippedTrunks, AHoodDayChoosesTheHoodOfTheDriverWhoNeedsIt) {
  // Day 32: the first driver needs fuel, the second nothing.
  Map* map = Load("map27");
  ASSERT_NE(map, nullptr);
  Map::StartGame(true);
  Run(0.1f);
  FrontTrunk* f = FrontTrunk::Inst.Get();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->gameNumber, 1);
  EXPECT_TRUE(f->refuel && f->maintenanceEngine) << "both props under every hood";
  ASSERT_TRUE(f->smoke);
  EXPECT_TRUE(f->smoke->activeSelf());
}

TEST_F(ShippedTrunks, APatientIsThePassengerBesideTheDriverOrTheDriverHerself) {
  struct Case {
    int map, car;
    bool passenger, girl;
  };
  const Case cases[] = {{7, 2, true, true}, {19, 3, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("map " + std::to_string(c.map));
    Map* map = Load("map" + std::to_string(c.map));
    ASSERT_NE(map, nullptr);
    Car* car = CarAt(c.car);
    Peaple* driver = car->driver.Get();
    ASSERT_TRUE(driver && driver->sickPeaple);
    Peaple* sick = driver->sickPeaple.Get();
    EXPECT_EQ(sick != driver, c.passenger);
    EXPECT_EQ(sick->IsGirl, c.girl);
    if (c.passenger) {
      EXPECT_EQ(driver->transform()->parent(), car->driverParent.Get()) << "the driver is still the car's";
      EXPECT_EQ(sick->transform()->parent(), car->transform()) << "seated beside, outside the driver's seat";
    }
    engine::Object::Destroy(map->gameObject());
    Eng().Step();
  }
}
