#include "game/minigames/savepeople/SavePeapleUI.h"

#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC(SavePeapleUI::Inst);

SavePeapleUI* SavePeapleUI::Create() { return Inst.Get(); }
void SavePeapleUI::Show(Peaple* /*peaple*/) {}

}  // namespace game
