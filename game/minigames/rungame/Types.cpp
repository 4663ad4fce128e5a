// The component types of the mini-game "rungame".
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "game/minigames/rungame/AiPath.h"
#include "game/minigames/rungame/AiPathPos.h"
#include "game/minigames/rungame/Barrier.h"
#include "game/minigames/rungame/CarColor.h"
#include "game/minigames/rungame/Destination.h"
#include "game/minigames/rungame/PosLimit.h"
#include "game/minigames/rungame/RunCar.h"
#include "game/minigames/rungame/RunGame.h"

namespace game {

void RegisterTypes_minigames_rungame() {
  engine::TypeRegistry::Add<AiPath>();
  engine::TypeRegistry::Add<AiPathPos>();
  engine::TypeRegistry::Add<Barrier>();
  engine::TypeRegistry::Add<CarColor>();
  engine::TypeRegistry::Add<Destination>();
  engine::TypeRegistry::Add<PosLimit>();
  engine::TypeRegistry::Add<RunCar>();
  engine::TypeRegistry::Add<RunGame>();
}

}  // namespace game
