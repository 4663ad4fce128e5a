// The component types of the SDK gateway and its buttons.
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "game/sdk/InterstitialTips.h"
#include "game/sdk/QuorvaneHelper.h"
#include "game/sdk/VideoButton.h"

namespace game {

void RegisterTypes_sdk() {
  engine::TypeRegistry::Add<QuorvaneHelper>();
  engine::TypeRegistry::Add<InterstitialTips>();
  engine::TypeRegistry::Add<VideoButton>();
}

}  // namespace game
