#pragma once
// The first scene's application object: switches logging, records the system language and moves
// on to the game scene.
#include "game/core/KvApplication.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class ApplicationScene : public KvApplication {
 public:
  ENGINE_COMPONENT(ApplicationScene, KvApplication)
  static void Describe(engine::TypeBuilder<ApplicationScene>& t);

  static constexpr const char* kGameScene = "Game/Scenes/GameScene";

  bool IsShowLog = true;
  bool IsShowReporter = false;

 protected:
  void SuperOnAwake() override;

 private:
  void Initialize();
};

}  // namespace game
