// The checkpoint's shipped content, over the game's own assets: the cars and drivers of the
// first days and the officer models a player sees.
#include <cmath>

#include "SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "game/level/scene/Face.h"

using game::Car;
using game::Peaple;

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
