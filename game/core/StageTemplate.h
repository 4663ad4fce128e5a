#pragma once
// The stages of seven days shown as the start screen's progress row.
#include <string>

#include "game/core/GeneratedTable.h"

namespace game {

class StageTemplate : public GeneratedTable<StageTemplate> {
 public:
  std::string key;
  int startId = 0;
  int endId = 0;

  static void Fill(Rows& rows);
};

}  // namespace game
