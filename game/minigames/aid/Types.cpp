// The component types of the mini-game "aid".
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "game/minigames/aid/AidUI.h"

namespace game {

void RegisterTypes_minigames_aid() {
  engine::TypeRegistry::Add<AidUI>();
}

}  // namespace game
