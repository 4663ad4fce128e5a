// The component types of the mini-game "rungame".
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "game/minigames/rungame/RunCar.h"
#include "game/minigames/rungame/RunGame.h"

namespace game {

void RegisterTypes_minigames_rungame() {
  engine::TypeRegistry::Add<RunCar>();
  engine::TypeRegistry::Add<RunGame>();
}

}  // namespace game
