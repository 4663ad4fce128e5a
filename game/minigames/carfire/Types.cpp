// The component types of the mini-game "carfire".
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "game/minigames/carfire/CarFireUi.h"
#include "game/minigames/carfire/Fire.h"
#include "game/minigames/carfire/WaterGun.h"

namespace game {

void RegisterTypes_minigames_carfire() {
  engine::TypeRegistry::Add<Fire>();
  engine::TypeRegistry::Add<WaterGun>();
  engine::TypeRegistry::Add<CarFireUi>();
}

}  // namespace game
