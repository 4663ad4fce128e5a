/*
 * Holds the skin prices as a constant table that Fill copies into RoleSkinTemplate rows.
 */
#include "game/core/RoleSkinTemplate.h"

#include <string_view>

namespace game {

namespace {
struct Literal {
  std::string_view key;
  int buy;
};

// Negative values must agree with the officer ranks: "15" has -8 because rank 8 carries skinId 15.
constexpr Literal kRows[] = {
    {"1", 0},
    {"2", 1000},
    {"3", 0},
    {"4", 0},
    {"5", 3000},
    {"6", 0},
    {"7", 5000},
    {"8", 2000},
    {"9", -2},
    {"10", -3},
    {"11", -4},
    {"12", -5},
    {"13", -6},
    {"14", -7},
    {"15", -8},
};
}  // namespace

void RoleSkinTemplate::Fill(Rows& rows) {
  for (const Literal& l : kRows) {
    auto r = std::make_unique<RoleSkinTemplate>();
    r->key = std::string(l.key);
    r->buy = l.buy;
    rows.push_back(std::move(r));
  }
}

}  // namespace game
