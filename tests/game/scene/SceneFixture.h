#pragma once
// A checkpoint day over the small scenes in fixtures/: the gateway past its ready signal (no
// interstitials), a camera with its controller, the runner of delayed calls, the officer in
// skin 3. `Load` makes a map and runs its first frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../sdk/GatewayFixture.h"
#include "checkpoint/SourcePaths.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "game/core/CameraManager.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/GameManger.h"
#include "game/core/UserData.h"
#include "game/level/scene/Car.h"
#include "game/level/scene/Map.h"
#include "game/level/scene/Peaple.h"
#include "game/level/scene/Role.h"
#include "game/progression/GameResult.h"

class SceneTest : public GatewayTest {
 protected:
  SceneTest() {
    engine::SdkConfig c = Config();
    c.ads.interstitial.fill = engine::FillSchedule::Never();
    Restart(c);
    // Templates, controllers and clips all come from the fixtures.
    setenv("CHECKPOINT_ASSETS", kFixtures, 1);
    engine::AnimatorController::ClearCache();
    engine::Resources::SetRoot(kFixtures);
    (void)engine::EventSystem::Current();
    engine::GameObject::Create("DelayDoSomeThing")->AddComponent<game::DelayDoSomeThing>();
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->AddComponent<game::CameraManager>();
    game::UserData::PeopleSkinId.SetValue(3);
    Eng().RunSeconds(1.1f);
  }
  ~SceneTest() override {
    unsetenv("CHECKPOINT_ASSETS");
    engine::AnimatorController::ClearCache();
    engine::Resources::SetRoot("");
  }
  static constexpr const char* kFixtures = CHECKPOINT_SOURCE_DIR "/tests/game/scene/fixtures";

  // The map made and its first frame run; `before` may change its fields before it starts.
  template <class F>
  game::Map* Load(const std::string& name, F before) {
    engine::GameObject* root = engine::Resources::Instantiate("Prefab/Map/" + name);
    EXPECT_NE(root, nullptr) << name;
    if (!root) return nullptr;
    game::Map* map = root->GetComponent<game::Map>();
    before(*map);
    Eng().Step();
    return map;
  }
  game::Map* Load(const std::string& name) {
    return Load(name, [](game::Map&) {});
  }

  static engine::Transform* Point(engine::Handle<engine::Transform> game::PointGroup::*anchor) {
    return (game::Map::Inst->pointGroup.Get()->*anchor).Get();
  }
  static engine::Transform* Cam() { return game::CameraManager::Inst->transform(); }
  static engine::Transform* Officer() { return game::Role::Inst->transform(); }
  static game::Car* CarAt(int index) { return game::Map::Inst->carList[static_cast<size_t>(index)].Get(); }
  // The day's verdict, or nothing while no result screen is open.
  static int Verdict() {
    game::GameResult* r = game::GameResult::Inst.Get();
    return r ? (r->iswin ? 1 : 0) : -1;
  }
  void Run(float seconds) { Eng().RunSeconds(seconds); }
  double Now() { return Eng().time().time; }
  void RunUntil(double at) {
    while (Now() < at - 1e-6) Eng().Step();
  }
};

// The same day over the game's own shipped assets instead of the fixtures.
class ShippedSceneTest : public SceneTest {
 protected:
  ShippedSceneTest() {
    setenv("CHECKPOINT_ASSETS", kAssets, 1);
    engine::AnimatorController::ClearCache();
    engine::Resources::SetRoot(kAssets);
  }
  static constexpr const char* kAssets = CHECKPOINT_SOURCE_DIR "/assets";
};

// Positions within a frame's travel.
inline void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, float eps, const std::string& what = "") {
  EXPECT_NEAR(a.x, b.x, eps) << what;
  EXPECT_NEAR(a.y, b.y, eps) << what;
  EXPECT_NEAR(a.z, b.z, eps) << what;
}
// Euler angles compared as turns, so 359.9 and -0.1 agree.
inline void ExpectAngles(const engine::Vector3& a, const engine::Vector3& b, float eps, const std::string& what = "") {
  for (int i = 0; i < 3; ++i) {
    float d = std::fmod(a[i] - b[i] + 540.0f, 360.0f) - 180.0f;
    EXPECT_NEAR(d, 0.0f, eps) << what << " axis " << i;
  }
}
