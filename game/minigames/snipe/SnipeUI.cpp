#include "game/minigames/snipe/SnipeUI.h"

#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC(SnipeUI::Inst);

SnipeUI* SnipeUI::Create() { return Inst.Get(); }

}  // namespace game
