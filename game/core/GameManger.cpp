/*
 * Picks the level id, turns it into table rows and builds that day's objects. Init restores the id
 * from saved data and NextLevel moves it on; both, like Replay, end in LoadLevel, which calls
 * InitLevel for the rows, overlays and environment and then swaps the map. Level ids run from 1001
 * to MaxLevelId, after which play loops from loopStartId. A non-zero VideoUnlockItemMapId puts a
 * bonus map in place of the level's own.
 */
#include "game/core/GameManger.h"

#include <string>

#include "engine/core/Statics.h"
#include "engine/core/Log.h"
#include "game/core/CameraManager.h"
#include "game/core/FunctionSwitch.h"
#include "game/core/KvUtils.h"
#include "game/core/NotNetwork.h"
#include "game/core/LevelTemplate.h"
#include "game/core/StageTemplate.h"
#include "game/core/UserData.h"
#include "game/level/ui/NewHelp.h"
#include "game/progression/MoneyEffectUi.h"
#include "game/sdk/InterstitialTips.h"

namespace game {

int GameManger::LevelId = 1001;
int GameManger::VideoUnlockItemMapId = 0;
int GameManger::MaxLevelId = 1010;
const LevelTemplate* GameManger::levelTmp = nullptr;
const StageTemplate* GameManger::stageTmp = nullptr;
engine::Handle<engine::GameObject> GameManger::level;
engine::Handle<engine::GameObject> GameManger::RunGame;
engine::Handle<engine::GameObject> GameManger::ScanCarGame;
engine::Handle<engine::GameObject> GameManger::BreakCarGame;
engine::Handle<engine::GameObject> GameManger::CourtGame;
// Id of the environment now in place; 0 until InitLevel makes the first one.
int GameManger::sceneId = 0;
engine::Handle<engine::GameObject> GameManger::Scene;
int GameManger::MapVideoUnlockItemMapId = 0;
ENGINE_STATIC(GameManger::LevelId);
ENGINE_STATIC(GameManger::VideoUnlockItemMapId);
ENGINE_STATIC(GameManger::MaxLevelId);
ENGINE_STATIC(GameManger::levelTmp);
ENGINE_STATIC(GameManger::stageTmp);
ENGINE_STATIC(GameManger::level);
ENGINE_STATIC(GameManger::RunGame);
ENGINE_STATIC(GameManger::ScanCarGame);
ENGINE_STATIC(GameManger::BreakCarGame);
ENGINE_STATIC(GameManger::CourtGame);
ENGINE_STATIC(GameManger::sceneId);
ENGINE_STATIC(GameManger::Scene);
ENGINE_STATIC(GameManger::MapVideoUnlockItemMapId);

void GameManger::Init() {
  VideoUnlockItemMapId = UserData::AccelerateSuccessLoadMapId.GetInt();
  // Must come before the comparisons below, which need the size of the current level table.
  SetMaxLevel();
  const int p = UserData::PassMaxLevelId.GetInt();
  // Below the last level the loop count goes back to 0. This also covers a table that has grown:
  // with 1100 saved and a new maximum of 1110, play resumes at 1100 as a first pass.
  if (p < MaxLevelId) {
    LevelId = p == 0 ? 1001 : p;
    UserData::PassAllNum.SetValue(0);
  } else {
    LevelId = UserData::LevelId.GetInt();
  }
  // A bonus map won before the quit belongs between the level that earned it and the next one.
  // The saved progress already points at that next level, so the bonus map is played on the rows
  // of the level before it; after it, NextLevel goes on to the saved level instead of skipping it.
  if (VideoUnlockItemMapId != 0 && LevelId > 1001) LevelId -= 1;
  CheakLevelIdMax();
  LoadLevel();
}

// Relies on consecutive ids from 1001: 100 rows give 1100.
void GameManger::SetMaxLevel() { MaxLevelId = 1000 + static_cast<int>(LevelTemplate::Lis().size()); }

void GameManger::CheakLevelIdMax() {
  // With 100 rows, the step after 1100 gives 1101, which becomes 1061.
  if (LevelId > MaxLevelId) LevelId = loopStartId;
}

void GameManger::InitLevel() {
  // The overlays live across levels; each is made once.
  NewHelp::Create();
  MoneyEffectUi::Create();
  InterstitialTips::Create();
  NotNetwork::Create();
  levelTmp = LevelTemplate::Tem(LevelId);
  if (!levelTmp) {
    engine::Log::Error("GameManger: level ", LevelId, " has no row in the level table");
    return;
  }
  stageTmp = StageTemplate::Tem(levelTmp->stageId);
  CameraManager::Reset();
  // An unchanged environment is kept rather than rebuilt. The camera reset stands before this
  // return so that it happens either way.
  if (levelTmp->sceneId == sceneId) return;
  sceneId = levelTmp->sceneId;
  if (engine::GameObject* old = Scene.Get()) engine::Object::Destroy(old);
  Scene = KvUtils::Instantiate(FunctionSwitch::GetScenePath(sceneId), nullptr);
}

void GameManger::LoadLevel() {
  InitLevel();
  if (engine::GameObject* old = level.Get()) engine::Object::Destroy(old);
  // The mini-games are made without a parent, so destroying the map doesn't take them along.
  for (auto* game : {&RunGame, &ScanCarGame, &BreakCarGame, &CourtGame}) {
    if (engine::GameObject* g = game->Get()) engine::Object::Destroy(g);
    *game = nullptr;
  }
  // Without a row the old map is already gone and nothing replaces it.
  if (!levelTmp) return;
  const int mapId = VideoUnlockItemMapId != 0 ? VideoUnlockItemMapId : levelTmp->map;
  // The map's own controller copies this at its creation; until it exists the copy is taken here.
  MapVideoUnlockItemMapId = VideoUnlockItemMapId;
  level = KvUtils::Instantiate(FunctionSwitch::GetMapPath(mapId), nullptr);
}

void GameManger::LoadRunGame(int id) { RunGame = KvUtils::Instantiate("Prefab/RunGame/RunGame" + std::to_string(id), nullptr); }
void GameManger::LoadScanCarGame(int id) {
  ScanCarGame = KvUtils::Instantiate("Prefab/ScanCarGame/ScanCarGame" + std::to_string(id), nullptr);
}
void GameManger::LoadBreakCarGame() { BreakCarGame = KvUtils::Instantiate("Prefab/BreakCarGame/BreakCarGame", nullptr); }
void GameManger::LoadCourtGame() { CourtGame = KvUtils::Instantiate("Prefab/CourtGame/CourtGame", nullptr); }

void GameManger::NextLevel() {
  // A bonus map is played on the current level's rows, so the id stays put while one is set.
  if (VideoUnlockItemMapId == 0) {
    LevelId += 1;
    CheakLevelIdMax();
  }
  LoadLevel();
}

void GameManger::Replay() { LoadLevel(); }

int GameManger::GetDay() {
  if (MapVideoUnlockItemMapId != 0) return MapVideoUnlockItemMapId;
  return GetBaseDay();
}

int GameManger::GetBaseDay() {
  const int p = UserData::PassAllNum.GetInt();
  if (p == 0) return LevelId - 1000;
  const int n = static_cast<int>(LevelTemplate::Lis().size());
  // Each finished loop adds the n - 60 levels from 1061 on. With n = 100, level 1061 is day 101
  // when p is 1 and day 141 when p is 2.
  return n + LevelId + (p - 1) * (n - 60) - 1060;
}

}  // namespace game
