#include "game/minigames/snipe/SnipeUI.h"

namespace game {

SnipeUI* SnipeUI::Create() { return Inst.Get(); }

}  // namespace game
