/*
 * Holds the officer ranks as a constant table and turns its rows into OfficerStateTemplate objects
 * when Fill is called.
 */
#include "game/core/OfficerStateTemplate.h"

#include <string_view>

namespace game {

namespace {
struct Literal {
  std::string_view key;
  int needLevel;
  int salary;
  int skinId;
};

// skinId matches a key in RoleSkinTemplate: rank "2" gives skin 9, whose `buy` there is -2.
constexpr Literal kRows[] = {
    {"1", 1000, 250, 1},
    {"2", 1010, 500, 9},
    {"3", 1020, 1000, 10},
    {"4", 1030, 1250, 11},
    {"5", 1045, 1500, 12},
    {"6", 1060, 1750, 13},
    {"7", 1075, 2000, 14},
    {"8", 1090, 3000, 15},
};
}  // namespace

void OfficerStateTemplate::Fill(Rows& rows) {
  for (const Literal& l : kRows) {
    auto r = std::make_unique<OfficerStateTemplate>();
    r->key = std::string(l.key);
    r->needLevel = l.needLevel;
    r->salary = l.salary;
    r->skinId = l.skinId;
    rows.push_back(std::move(r));
  }
}

}  // namespace game
