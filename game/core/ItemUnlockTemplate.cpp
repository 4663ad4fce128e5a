/*
 * Supplies the built-in rows of the unlock table, copying constant literals into owned rows in the
 * order written.
 */
#include "game/core/ItemUnlockTemplate.h"

#include <string_view>

namespace game {

namespace {
struct Literal {
  std::string_view key;
  int unlockLvNum;
  int nameKey;
  int unlockTakeCode;
  int unlockMapId;
};

// Keys run from 1 without gaps. No row sets both unlockTakeCode and unlockMapId: row 1 has the
// code, row 6 has neither, and the others have a map id.
constexpr Literal kRows[] = {
    {"1", 3, 1024, 1030, 0},
    {"2", 3, 1025, 0, 2001},
    {"3", 3, 1026, 0, 2002},
    {"4", 4, 1028, 0, 2003},
    {"5", 4, 1029, 0, 2004},
    {"6", 4, 1036, 0, 0},
    {"7", 5, 1037, 0, 2006},
    {"8", 5, 1038, 0, 2007},
    {"9", 5, 1039, 0, 2008},
};
}  // namespace

void ItemUnlockTemplate::Fill(Rows& rows) {
  for (const Literal& l : kRows) {
    auto r = std::make_unique<ItemUnlockTemplate>();
    r->key = std::string(l.key);
    r->unlockLvNum = l.unlockLvNum;
    r->nameKey = l.nameKey;
    r->unlockTakeCode = l.unlockTakeCode;
    r->unlockMapId = l.unlockMapId;
    rows.push_back(std::move(r));
  }
}

}  // namespace game
