#pragma once
// The game scene's root: starts the music and, once the SDK lets the game start, makes the home
// and hands over to the level flow.
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/PBase.h"

namespace game {

class GameScene : public PBase {
 public:
  ENGINE_COMPONENT(GameScene, PBase)
  static void Describe(engine::TypeBuilder<GameScene>& t);

  static engine::Handle<GameScene> Inst;
  static void DoStartGame();

  bool IsTest = false;

 protected:
  void SuperAwake() override;

 private:
  void StartGame();
};

}  // namespace game
