#include "game/minigames/search/Magnifying.h"

#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC(Magnifying::Inst);

void Magnifying::SetVisible(bool /*able*/) {}

}  // namespace game
