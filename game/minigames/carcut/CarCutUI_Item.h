#pragma once
// One slot of the car-cut screen's row: the picture of the loot put in it flies in from where the
// loot lay in the car.
#include "game/minigames/common/SlotRowItem.h"

namespace game {

class CarCutItem;

class CarCutUI_Item : public SlotRowItem {
 public:
  using SlotRowItem::SlotRowItem;

  // The item's picture flies into this slot.
  void SetPic(CarCutItem* item);
};

}  // namespace game
