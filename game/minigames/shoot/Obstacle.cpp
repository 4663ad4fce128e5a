#include "game/minigames/shoot/Obstacle.h"

#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC(Obstacle::Inst);

void Obstacle::MoveTarget() {}
void Obstacle::SetStop() {}

}  // namespace game
