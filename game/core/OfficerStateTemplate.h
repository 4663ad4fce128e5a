#pragma once
// Officer ranks: the level from which each is held, its weekly salary and the skin it brings.
#include <string>

#include "game/core/GeneratedTable.h"

namespace game {

class OfficerStateTemplate : public GeneratedTable<OfficerStateTemplate> {
 public:
  std::string key;
  int needLevel = 0;
  int salary = 0;
  int skinId = 0;

  static void Fill(Rows& rows);
};

}  // namespace game
