#include "game/minigames/carfire/CarFireUi.h"

#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC(CarFireUi::Inst);

CarFireUi* CarFireUi::Create(int /*fireNum*/) { return Inst.Get(); }
void CarFireUi::Close() {}

}  // namespace game
