#include "game/minigames/search/SearchUI.h"

#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC(SearchUI::Inst);

SearchUI* SearchUI::Create() { return Inst.Get(); }
void SearchUI::SetItem(int /*num*/) {}

}  // namespace game
