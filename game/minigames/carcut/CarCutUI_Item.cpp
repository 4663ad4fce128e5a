/*
 * Turns a piece of loot into a picture path and a starting point for the slot's fly-in.
 */
#include "game/minigames/carcut/CarCutUI_Item.h"

#include <string>

#include "game/minigames/carcut/CarCutItem.h"

namespace game {

void CarCutUI_Item::SetPic(CarCutItem* item) {
  if (!item) return;
  FlyIn("Contraband/" + std::to_string(item->picId), item->transform()->position(), {});
}

}  // namespace game
