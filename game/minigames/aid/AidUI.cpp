#include "game/minigames/aid/AidUI.h"

#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC(AidUI::Inst);

AidUI* AidUI::Create(Peaple* /*driver*/, Peaple* /*sick*/) { return Inst.Get(); }

}  // namespace game
