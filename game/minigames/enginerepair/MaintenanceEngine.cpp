#include "game/minigames/enginerepair/MaintenanceEngine.h"

namespace game {

void MaintenanceEngine::Use() {}
void MaintenanceEngine::SetActivate(bool /*able*/) {}
void MaintenanceEngine::HideAllLine() {}

}  // namespace game
