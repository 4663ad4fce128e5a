#include "game/minigames/shoot/ShootUi.h"

namespace game {

void ShootUi::ShowProgress() {}
void ShootUi::Close() {}

}  // namespace game
