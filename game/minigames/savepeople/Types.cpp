// The component types of the mini-game "savepeople".
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "game/minigames/savepeople/PackagingTape.h"
#include "game/minigames/savepeople/SavePeapleUI.h"

namespace game {

void RegisterTypes_minigames_savepeople() {
  engine::TypeRegistry::Add<PackagingTape>();
  engine::TypeRegistry::Add<SavePeapleUI>();
}

}  // namespace game
