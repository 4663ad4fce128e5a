#pragma once
// A checkpoint day ready to end: the gateway past its ready signal (interstitials never filled
// unless a test asks), the runner of delayed calls, a loaded map with its money overlay, and taps
// made as a finger would make them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../sdk/GatewayFixture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/GameManger.h"
#include "game/core/LevelTemplate.h"
#include "game/core/UserData.h"
#include "game/level/scene/Map.h"
#include "game/progression/GameResult.h"

class ResultTest : public GatewayTest {
 protected:
  ResultTest() { Begin(NoInterstitials()); }

  static engine::SdkConfig NoInterstitials() {
    engine::SdkConfig c = Config();
    c.ads.interstitial.fill = engine::FillSchedule::Never();
    return c;
  }
  void Begin(const engine::SdkConfig& config) {
    Restart(config);
    engine::Resources::SetRoot("");
    (void)engine::EventSystem::Current();
    engine::GameObject::Create("DelayDoSomeThing")->AddComponent<game::DelayDoSomeThing>();
    game::GameManger::SetMaxLevel();
    Eng().RunSeconds(1.1f);
    ASSERT_TRUE(game::QuorvaneHelper::GameCanStart);
  }
  // Loads the map of a level; the day number follows the level id on a first pass.
  void PlayDay(int levelId) {
    game::GameManger::LevelId = levelId;
    game::GameManger::LoadLevel();
    Eng().Step();
    ASSERT_TRUE(game::Map::Inst);
  }
  game::GameResult* Open(bool win) {
    game::GameResult* r = game::GameResult::Create(win);
    Eng().Step();
    engine::Canvas::ForceUpdateCanvases();
    return r;
  }
  game::GameResult* R() { return game::GameResult::Inst.Get(); }

  static bool Shown(engine::GameObject* node) { return node && node->activeInHierarchy(); }
  static std::string TextOf(engine::GameObject* node) {
    engine::Text* t = node ? node->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  static bool Interactable(engine::GameObject* node) {
    engine::Button* b = node ? node->GetComponent<engine::Button>() : nullptr;
    return b && b->IsInteractable();
  }
  int LoadedMap() {
    engine::GameObject* level = game::GameManger::level.Get();
    game::Map* map = level ? level->GetComponent<game::Map>() : nullptr;
    return map ? map->mapId : -1;
  }
  static int LevelTemplateMap(int levelId) {
    const game::LevelTemplate* row = game::LevelTemplate::Tem(levelId);
    return row ? row->map : -1;
  }
  int Money() { return game::UserData::money.GetInt(); }
  void PushVideo(engine::ShowOutcome outcome) {
    Ads().SetAutoClose(true);
    Ads().Script(engine::AdKind::RewardedVideo).Push(outcome);
  }
};
