#include "game/minigames/shoot/Obstacle.h"

namespace game {

void Obstacle::MoveTarget() {}
void Obstacle::SetStop() {}

}  // namespace game
