#include "game/minigames/savepeople/SavePeapleUI.h"

namespace game {

SavePeapleUI* SavePeapleUI::Create() { return Inst.Get(); }
void SavePeapleUI::Show(Peaple* /*peaple*/) {}

}  // namespace game
