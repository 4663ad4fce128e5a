#pragma once
// Police tools unlocked one after another on the result screen, with their names and bonus maps.
#include <string>

#include "game/core/GeneratedTable.h"

namespace game {

class ItemUnlockTemplate : public GeneratedTable<ItemUnlockTemplate> {
 public:
  std::string key;
  int unlockLvNum = 0;
  int nameKey = 0;
  int unlockTakeCode = 0;
  int unlockMapId = 0;

  static void Fill(Rows& rows);
};

}  // namespace game
