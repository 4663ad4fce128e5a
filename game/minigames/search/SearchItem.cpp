#include "game/minigames/search/SearchItem.h"

namespace game {

void SearchItem::CheakInMagnify(Magnifying* /*magnify*/) {}

}  // namespace game
