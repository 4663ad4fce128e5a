#pragma once
// A stand-alone day as the entry panel starts it: the gateway past its ready signal (no
// interstitials), the scene's camera, interface camera, canvas, runner of delayed calls and
// tutorial overlay, a level with its scene controller, and a pointer driven as a finger drives it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../sdk/GatewayFixture.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/CameraManager.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/GameManger.h"
#include "game/core/LoadingUI.h"
#include "game/level/scene/Map.h"
#include "game/level/ui/LevelUI.h"
#include "game/level/ui/NewHelp.h"
#include "game/progression/GameResult.h"

class StandAloneDay : public GatewayTest {
 protected:
  StandAloneDay() { Begin(); }

  void Begin() {
    engine::SdkConfig c = Config();
    c.ads.interstitial.fill = engine::FillSchedule::Never();
    Restart(c);
    engine::Resources::SetRoot("");
    (void)engine::EventSystem::Current();
    engine::GameObject::Create("DelayDoSomeThing")->AddComponent<game::DelayDoSomeThing>();
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->AddComponent<game::CameraManager>();
    engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>()->SetEnabled(false);
    game::GameManger::SetMaxLevel();
    Eng().RunSeconds(1.1f);
    ASSERT_TRUE(game::QuorvaneHelper::GameCanStart);
    // The game is past its loading screen by the time a day can start.
    game::LoadingUI::Close();
    game::NewHelp::Create();
  }

  // The level of the day: its scene controller, owned by the level flow like a loaded map.
  game::Map* MakeLevel(int levelId) {
    // A day after another: the result screen has closed the last day's interface and the load
    // puts the last level away.
    game::LevelUI::Close();
    if (engine::GameObject* old = game::GameManger::level.Get()) engine::Object::Destroy(old);
    game::GameManger::LevelId = levelId;
    engine::GameObject* level = engine::GameObject::Create("map");
    game::GameManger::level = level;
    return level->AddComponent<game::Map>();
  }

  // The shipped day of level `levelId` as the level flow loads it: its environment and its map
  // template, whose own data says which game the entry panel starts.
  game::Map* LoadShippedDay(int levelId) {
    game::LevelUI::Close();
    game::GameManger::LevelId = levelId;
    game::GameManger::LoadLevel();
    Eng().Step();
    engine::GameObject* level = game::GameManger::level.Get();
    return level ? level->GetComponent<game::Map>() : nullptr;
  }

  // The day's mini-game started as a player starts it: the level's interface comes up, a tap on
  // its start screen starts the day, and a tap on the entry panel (`entryMask`) loads the game.
  // `beforeEntry` runs just before that last tap.
  void EnterByPanel(const std::string& entryMask, const std::function<void()>& beforeEntry = {}) {
    ASSERT_TRUE(engine::AutomationDriver::IsOk(Driver().Execute("waitfor click 2"))) << "no start screen";
    ASSERT_TRUE(engine::AutomationDriver::IsOk(Driver().Tap("click")));
    ASSERT_TRUE(engine::AutomationDriver::IsOk(Driver().Execute("waitfor " + entryMask + " 2")))
        << "no entry panel";
    if (beforeEntry) beforeEntry();
    const nlohmann::json tap = Driver().Tap(entryMask);
    ASSERT_TRUE(engine::AutomationDriver::IsOk(tap)) << tap.dump();
  }

  engine::AutomationDriver& Driver() { return engine::AutomationDriver::Of(Eng()); }
  // Where a scene object appears on the screen, in pixels.
  static engine::Vector2 PixelOf(engine::Transform* t) {
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(t->position());
    return {p.x, p.y};
  }
  void Press(engine::Vector2 p) { ASSERT_TRUE(engine::AutomationDriver::IsOk(Driver().Press(p))) << p.x << "," << p.y; }
  void Move(engine::Vector2 p) { ASSERT_TRUE(engine::AutomationDriver::IsOk(Driver().Move(p))); }
  void Release(engine::Vector2 p) { ASSERT_TRUE(engine::AutomationDriver::IsOk(Driver().Release(p))); }
  void Wait(double s) { Driver().Wait(s); }

  static std::string TextOf(engine::GameObject* node) {
    engine::Text* t = node ? node->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  static bool Shown(engine::GameObject* node) { return node && node->activeInHierarchy(); }
  bool ResultWon() const { return game::GameResult::Inst && game::GameResult::Inst->iswin; }
  // The "LevelOperation" steps sent since `mark`, in order.
  std::vector<std::string> Steps(std::uint64_t mark) {
    std::vector<std::string> out;
    for (const auto& r : Pub().Analytics().Since(mark))
      if (r.name == "LevelOperation" && r.values.size() >= 3) out.push_back(r.values[2]);
    return out;
  }
};
