// The component types of the mini-game "bomb".
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "game/minigames/bomb/Bomb.h"

namespace game {

void RegisterTypes_minigames_bomb() {
  engine::TypeRegistry::Add<Bomb>();
}

}  // namespace game
