// The component types of the mini-game "court".
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "game/minigames/court/CourtGame.h"
#include "game/minigames/court/CourtGameUI.h"

namespace game {

void RegisterTypes_minigames_court() {
  engine::TypeRegistry::Add<CourtGameUI>();
  engine::TypeRegistry::Add<CourtGame>();
}

}  // namespace game
