#pragma once
// Every text the player reads, by text key ("@" and a number). A text may hold a "{0}" for the
// caller to fill, a "|" between parts shown one after another, or a line break.
#include <string>

#include "game/core/GeneratedTable.h"

namespace game {

class StringsTemplate : public GeneratedTable<StringsTemplate> {
 public:
  std::string key;
  std::string text;

  static void Fill(Rows& rows);
};

}  // namespace game
