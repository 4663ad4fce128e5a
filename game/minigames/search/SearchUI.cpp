#include "game/minigames/search/SearchUI.h"

namespace game {

SearchUI* SearchUI::Create() { return Inst.Get(); }
void SearchUI::SetItem(int /*num*/) {}

}  // namespace game
