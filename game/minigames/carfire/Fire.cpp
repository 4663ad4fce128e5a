#include "game/minigames/carfire/Fire.h"

namespace game {

void Fire::ShowFire() {}

}  // namespace game
