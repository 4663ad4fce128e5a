#pragma once
// One slot of the search screen: the found thing's picture flies into it from where the lens
// found it, and the last one to land starts the end of the search.
#include "game/minigames/common/SlotRowItem.h"

namespace game {

class SearchItem;

class SearchUI_Item : public SlotRowItem {
 public:
  using SlotRowItem::SlotRowItem;

  void SetPic(SearchItem* item);
};

}  // namespace game
