#include "game/minigames/carfire/WaterGun.h"

namespace game {

void WaterGun::SetVisible(bool /*able*/) {}

}  // namespace game
