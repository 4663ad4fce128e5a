#include "game/minigames/refuel/Refuel.h"

namespace game {

void Refuel::Use() {}
void Refuel::SetActivate(bool /*able*/) {}

}  // namespace game
