// The checkpoint's shipped content, over the game's own assets: the cars and drivers of the
// first days and the officer models a player sees.
#include <cmath>

#include "SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "game/level/scene/Car_Boar.h"
#include "game/level/scene/Car_UFO.h"
#include "game/level/scene/Face.h"

using game::Car;
using game::Peaple;

class ShippedMap : public ShippedSceneTest {};

namespace {
struct Expected {
  const char* car;
  bool girl;
  int headId;
};
// Cars of the first days with the drivers the level plan seats in them.
const std::vector<Expected> kCars = {
    {"Prefab/Car/sedan/sedan_Girl12", true, 12},
    {"Prefab/Car/hatchback/hatchback_Boy7", false, 7},
    {"Prefab/Car/van/van_Girl30", true, 30},
};
}  // namespace

TEST_F(ShippedMap, EachCarSeatsItsDriverWithTheCardsFaceAndWindsItsWindowDownForTheHandOver) {
  for (const Expected& want : kCars) {
    SCOPED_TRACE(want.car);
    engine::LogCapture log;
    engine::GameObject* go = engine::Resources::Instantiate(want.car);
    ASSERT_NE(go, nullptr);
    Eng().Step();
    for (const engine::LogEntry& e : log.Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
    Car* car = go->GetComponent<Car>();
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(car->driver);
    Peaple* d = car->driver.Get();
    EXPECT_EQ(d->transform()->parent(), car->driverParent.Get());
    EXPECT_EQ(d->IsGirl, want.girl);
    EXPECT_EQ(d->headId, want.headId);
    engine::Transform* head = d->transform()->Find("model/hips/spine/head");
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->gameObject()->GetComponent<game::Face>());
    EXPECT_EQ(car->Plate().size(), 5u);
    EXPECT_EQ(car->IDF->text, car->Plate());
    EXPECT_EQ(car->IDB->text, car->Plate());
    EXPECT_EQ(d->carId, car->Plate());
    EXPECT_EQ(car->wheel.size(), 4u);
    EXPECT_TRUE(car->ARole && car->ACamera && car->BRole && car->BCamera && car->bubblePos);
    // At the barrier the glass sinks into the door and the driver reaches out with the licence.
    const float top = car->window->position().y;
    car->WindowDown();
    Run(Car::kWindowTime + 0.2f);
    EXPECT_LT(car->window->position().y, top - 0.3f);
    EXPECT_EQ(d->NowState(), Peaple::exitCar);
    engine::Object::Destroy(go);
    Eng().Step();
  }
}

TEST_F(ShippedMap, TheOfficerOfEverySkinAnswersHerStatesAndCarriesCuffsGunAndBullet) {
  for (int skin = 1; skin <= 15; ++skin) {
    SCOPED_TRACE(skin);
    engine::GameObject* go = engine::Resources::Instantiate("NewRole/Woman/womanRole" + std::to_string(skin));
    ASSERT_NE(go, nullptr);
    game::Role* role = go->GetComponent<game::Role>();
    ASSERT_NE(role, nullptr);
    EXPECT_TRUE(role->mode && role->gun && role->bullet && role->shoukaoGo);
    engine::LogCapture log;
    role->SetAction(game::Role::walk);
    Eng().Step();
    EXPECT_FALSE(log.Contains("type")) << "the controller has the state parameter";
    engine::Object::Destroy(go);
    Eng().Step();
  }
}

// The special riders as the queue meets them: the boar walks its rider to the barrier and stands,
// the rider hands the licence down from the saddle; the saucer spins its rim and opens its
// two-part hatch for the pilot's hand-over.
TEST_F(ShippedMap, TheBoarAndTheSaucerBringTheirRidersAndOpenForTheHandOver) {
  engine::LogCapture log;
  engine::GameObject* target = engine::GameObject::Create("barrier");
  target->transform()->SetPosition({-4, 0, 0});

  engine::GameObject* boarGo = engine::Resources::Instantiate("Prefab/Car/boar/boar_Boy20");
  ASSERT_NE(boarGo, nullptr);
  Eng().Step();
  auto* boar = boarGo->GetComponent<game::Car_Boar>();
  ASSERT_TRUE(boar && boar->driver && boar->animator);
  Peaple* rider = boar->driver.Get();
  EXPECT_TRUE(rider->IsBoar);
  EXPECT_EQ(rider->NowState(), Peaple::qizhu) << "astride from the start";
  boar->MoveTarget(target->transform(), 1.0f, 0, false, nullptr);
  Run(0.5f);
  EXPECT_EQ(boar->animator->GetInteger("type"), game::Car_Boar::walk);
  Run(0.6f);
  EXPECT_EQ(boar->animator->GetInteger("type"), game::Car_Boar::idle);
  ExpectNear(boarGo->transform()->position(), target->transform()->position(), 0.01f, "boar at the barrier");
  boar->WindowDown();
  EXPECT_EQ(rider->NowState(), Peaple::qizhu_geijiazhao);

  engine::GameObject* ufoGo = engine::Resources::Instantiate("Prefab/Car/ufo/ufo_Girl25");
  ASSERT_NE(ufoGo, nullptr);
  Eng().Step();
  auto* ufo = ufoGo->GetComponent<game::Car_UFO>();
  ASSERT_TRUE(ufo && ufo->driver && ufo->rotationGo && ufo->window && ufo->window2);
  EXPECT_TRUE(ufo->driver->IsUFO);
  const float ring = ufo->rotationGo->localEulerAngles().y;
  Run(0.5f);
  EXPECT_GT(std::abs(engine::math::DeltaAngle(ring, ufo->rotationGo->localEulerAngles().y)), 60.0f) << "the rim spins";
  ufo->WindowDown();
  Run(2 * game::Car::kWindowTime + 0.1f);
  EXPECT_LT(engine::math::Angle(ufo->window->localRotation(), engine::math::FromEuler({-150, 0, 0})), 1.0f);
  EXPECT_LT(engine::math::Angle(ufo->window2->localRotation(), engine::math::FromEuler({-60, 0, 0})), 1.0f);
  EXPECT_EQ(ufo->driver->NowState(), Peaple::exitCar) << "the pilot reaches out";
  for (const engine::LogEntry& e : log.Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
}

// Day 1 as a fresh save plays it: the shipped map, its queue of kit cars with their drivers, the
// first car driving up to the barrier and the officer walking to its driver's window.
TEST_F(ShippedMap, DayOneQueuesItsKitCarsAndTheFirstStopsAtTheBarrierWithItsDriverAtTheWindow) {
  engine::LogCapture log;
  game::Map* map = Load("map1");
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(map->pointGroup) << "the map's anchors";
  ASSERT_TRUE(map->carListGo) << "the map's queue";
  // The level table's day 1: a woman with card photo 11 who may only be released, then a man
  // whose card carries another plate.
  struct Card {
    bool girl;
    int headId;
    bool plateDiffers;
    int matchNumber;
    bool onlyRelease;
    int firstLine;
  };
  const Card want[] = {{true, 11, false, 1, true, 131001}, {false, 20, true, 0, false, 131002}};
  ASSERT_EQ(map->carList.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(i);
    Car* car = CarAt(static_cast<int>(i));
    ASSERT_TRUE(car && car->driver);
    Peaple* d = car->driver.Get();
    EXPECT_EQ(d->transform()->parent(), car->driverParent.Get()) << "seated";
    EXPECT_EQ(d->IsGirl, want[i].girl);
    EXPECT_EQ(d->headId, want[i].headId);
    EXPECT_EQ(d->transform()->Find("model/hips/spine/head")->gameObject()->name(), "head");
    EXPECT_EQ(d->carId == car->Plate(), !want[i].plateDiffers) << d->carId << " / " << car->Plate();
    EXPECT_EQ(car->matchNumber, want[i].matchNumber);
    EXPECT_EQ(d->OnlyRelease, want[i].onlyRelease);
    ASSERT_EQ(d->DialogueList.size(), 1u);
    EXPECT_EQ(d->DialogueList[0].takeKey, want[i].firstLine);
  }
  ASSERT_TRUE(map->gameObject()->transform()->Find("ManPolice")) << "the colleague";

  const double t0 = Now();
  game::Map::StartGame(false);
  RunUntil(t0 + game::Map::kStartDelay + 1.0 / 60);
  Car* first = CarAt(0);
  EXPECT_EQ(game::Map::NowCar(), first);
  Run(game::Map::CarMoveTime + 0.05f);
  ExpectNear(first->transform()->position(), Point(&game::PointGroup::carStop)->position(), 0.05f, "first car");
  ExpectNear(Officer()->position(), Point(&game::PointGroup::rolePos3)->position(), 0.05f, "officer");
  // The officer stands beside the driver's door, the driver within reach of her hand.
  engine::Vector3 gap = Officer()->position() - first->driver->transform()->position();
  gap.y = 0;
  EXPECT_LT(glm::length(gap), 1.6f) << "officer beside the driver";
  EXPECT_EQ(first->driver->transform()->parent(), first->driverParent.Get()) << "the driver stays seated";
  for (const engine::LogEntry& e : log.Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
}
