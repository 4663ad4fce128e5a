#include "game/minigames/snipe/Snipe.h"

namespace game {

void Snipe::Show() {}

}  // namespace game
