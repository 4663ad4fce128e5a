/*
 * Flies the picture picked by picId (3 gives "Contraband/3") from the thing's position into the
 * slot, then calls CheakFinish.
 */
#include "game/minigames/search/SearchUI_Item.h"

#include <string>

#include "game/minigames/search/SearchItem.h"
#include "game/minigames/search/SearchUI.h"

namespace game {

void SearchUI_Item::SetPic(SearchItem* item) {
  if (!item) return;
  FlyIn("Contraband/" + std::to_string(item->picId), item->transform()->position(), [] { SearchUI::CheakFinish(); });
}

}  // namespace game
