#include "game/minigames/search/Magnifying.h"

namespace game {

void Magnifying::SetVisible(bool /*able*/) {}

}  // namespace game
