#include "game/minigames/carfire/WaterGun.h"

#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC(WaterGun::Inst);

void WaterGun::SetVisible(bool /*able*/) {}

}  // namespace game
