// The component types of the mini-game "codecase".
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "game/minigames/codecase/CodeCase.h"

namespace game {

void RegisterTypes_minigames_codecase() {
  engine::TypeRegistry::Add<CodeCase>();
}

}  // namespace game
