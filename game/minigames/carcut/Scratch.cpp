#include "game/minigames/carcut/Scratch.h"

namespace game {

void Scratch::Show() {}

}  // namespace game
