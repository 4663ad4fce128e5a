#include "game/minigames/aid/AidUI.h"

namespace game {

AidUI* AidUI::Create(Peaple* /*driver*/, Peaple* /*sick*/) { return Inst.Get(); }

}  // namespace game
