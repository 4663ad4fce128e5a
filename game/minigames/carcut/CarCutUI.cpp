#include "game/minigames/carcut/CarCutUI.h"

#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC(CarCutUI::Inst);

CarCutUI* CarCutUI::Create() { return Inst.Get(); }
void CarCutUI::SetItem(int /*num*/) {}
void CarCutUI::Close() {}

}  // namespace game
