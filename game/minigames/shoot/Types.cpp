// The component types of the mini-game "shoot".
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "game/minigames/shoot/Obstacle.h"
#include "game/minigames/shoot/ShootUi.h"

namespace game {

void RegisterTypes_minigames_shoot() {
  engine::TypeRegistry::Add<Obstacle>();
  engine::TypeRegistry::Add<ShootUi>();
}

}  // namespace game
