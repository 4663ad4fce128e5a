// The component types of the mini-game "refuel".
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "game/minigames/refuel/Refuel.h"
#include "game/minigames/refuel/RefuelUI.h"

namespace game {

void RegisterTypes_minigames_refuel() {
  engine::TypeRegistry::Add<Refuel>();
  engine::TypeRegistry::Add<RefuelUI>();
}

}  // namespace game
