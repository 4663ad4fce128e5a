#include "game/minigames/court/CourtGameUI.h"

namespace game {

void CourtGameUI::ShowWrong() {}

}  // namespace game
