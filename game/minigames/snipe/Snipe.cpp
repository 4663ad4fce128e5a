#include "game/minigames/snipe/Snipe.h"

#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC(Snipe::Inst);

void Snipe::Show() {}

}  // namespace game
