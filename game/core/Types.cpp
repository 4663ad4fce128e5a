// The component types of the shared game pieces (start-up, camera, effects, screens and sounds).
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "game/core/ApplicationScene.h"
#include "game/core/CameraAdjust.h"
#include "game/core/CameraConfig.h"
#include "game/core/CameraManager.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/DelayHide.h"
#include "game/core/EffectManager.h"
#include "game/core/GameObjectRecycle.h"
#include "game/core/GameScene.h"
#include "game/core/GameSettingUI.h"
#include "game/core/LoadingUI.h"
#include "game/core/NotNetwork.h"
#include "game/core/RadialCamera.h"
#include "game/core/SoundTypes.h"
#include "game/core/TipsUI.h"

namespace game {

void RegisterTypes_core() {
  engine::TypeRegistry::Add<ApplicationScene>();
  engine::TypeRegistry::Add<GameScene>();
  engine::TypeRegistry::Add<CameraManager>();
  engine::TypeRegistry::Add<CameraAdjust>();
  engine::TypeRegistry::Add<CameraConfig>();
  engine::TypeRegistry::Add<RadialCamera>();
  engine::TypeRegistry::Add<EffectManager>();
  engine::TypeRegistry::Add<DelayDoSomeThing>();
  engine::TypeRegistry::Add<DelayHide>();
  engine::TypeRegistry::Add<GameObjectRecycle>();
  engine::TypeRegistry::Add<LoadingUI>();
  engine::TypeRegistry::Add<GameSettingUI>();
  engine::TypeRegistry::Add<TipsUI>();
  engine::TypeRegistry::Add<NotNetwork>();
  RegisterSoundTypes();
}

}  // namespace game
