#include "game/minigames/shoot/ShootUi.h"

#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC(ShootUi::Inst);

void ShootUi::ShowProgress() {}
void ShootUi::Close() {}

}  // namespace game
