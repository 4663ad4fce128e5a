#pragma once
// Steps of the home's video cash pad: the cash paid and the percentage on its sign.
#include <string>

#include "game/core/GeneratedTable.h"

namespace game {

class HomeVideoTemplate : public GeneratedTable<HomeVideoTemplate> {
 public:
  std::string key;
  int money = 0;
  int signValue = 0;

  static void Fill(Rows& rows);
};

}  // namespace game
