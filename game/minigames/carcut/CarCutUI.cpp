#include "game/minigames/carcut/CarCutUI.h"

namespace game {

CarCutUI* CarCutUI::Create() { return Inst.Get(); }
void CarCutUI::SetItem(int /*num*/) {}
void CarCutUI::Close() {}

}  // namespace game
