#pragma once
// Officer skins: a price, 0 for a free (video) skin, or -n for the skin that comes with rank n.
#include <string>

#include "game/core/GeneratedTable.h"

namespace game {

class RoleSkinTemplate : public GeneratedTable<RoleSkinTemplate> {
 public:
  std::string key;
  int buy = 0;

  static void Fill(Rows& rows);
};

}  // namespace game
