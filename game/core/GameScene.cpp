/*
 * Sets up the scene in SuperAwake and starts play in StartGame, which DoStartGame reaches through
 * Inst.
 */
#include "game/core/GameScene.h"

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/FunctionSwitch.h"
#include "game/core/GameManger.h"
#include "game/core/Voice.h"

namespace game {

void GameScene::Describe(engine::TypeBuilder<GameScene>& t) {
  t.Field("IsTest", &GameScene::IsTest);
}

engine::Handle<GameScene> GameScene::Inst;
ENGINE_STATIC(GameScene::Inst);

void GameScene::SuperAwake() {
  PBase::SuperAwake();
  Inst = this;
  Voice::PlayBgMusic();
  // A test scene gets the overlays, table rows and environment but no map, as StartGame then skips
  // Init.
  if (IsTest) GameManger::InitLevel();
}

void GameScene::DoStartGame() {
  if (GameScene* g = Inst.Get()) g->StartGame();
}

void GameScene::StartGame() {
  FunctionSwitch::LoadHome();
  if (!IsTest) GameManger::Init();
}

}  // namespace game
