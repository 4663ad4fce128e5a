#include "game/minigames/codecase/CodeCase.h"

namespace game {

void CodeCase::Show() {}

}  // namespace game
