#include "game/minigames/bomb/Bomb.h"

namespace game {

void Bomb::Show() {}

}  // namespace game
