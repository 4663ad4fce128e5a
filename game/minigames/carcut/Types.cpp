// The component types of the mini-game "carcut".
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "game/minigames/carcut/CarCutItem.h"
#include "game/minigames/carcut/CarCutUI.h"
#include "game/minigames/carcut/Scratch.h"

namespace game {

void RegisterTypes_minigames_carcut() {
  engine::TypeRegistry::Add<CarCutUI>();
  engine::TypeRegistry::Add<Scratch>();
  engine::TypeRegistry::Add<CarCutItem>();
}

}  // namespace game
