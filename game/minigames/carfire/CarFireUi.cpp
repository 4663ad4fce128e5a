#include "game/minigames/carfire/CarFireUi.h"

namespace game {

CarFireUi* CarFireUi::Create(int /*fireNum*/) { return Inst.Get(); }
void CarFireUi::Close() {}

}  // namespace game
