#pragma once
// The 90 checkpoint days: map template, stage, environment and the stage row's item marker of each.
#include <string>

#include "game/core/GeneratedTable.h"

namespace game {

class LevelTemplate : public GeneratedTable<LevelTemplate> {
 public:
  std::string key;
  int map = 0;
  int stageId = 0;
  int sceneId = 0;
  int NewItemIcon = 0;
  bool NewitemPorgressGrow = false;

  static void Fill(Rows& rows);
};

}  // namespace game
