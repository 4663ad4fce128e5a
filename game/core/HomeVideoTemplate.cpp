/*
 * Supplies the built-in rows of the video cash table, copying each constant literal into an owned
 * row that GeneratedTable then indexes by key.
 */
#include "game/core/HomeVideoTemplate.h"

#include <string_view>

namespace game {

namespace {
struct Literal {
  std::string_view key;
  int money;
  int signValue;
};

// Cash rises by 500 a row, and signValue is that cash as a percentage of row 1's, rounded to ten:
// row 2 gives 2000 / 1500 = 133%, shown as 130.
constexpr Literal kRows[] = {
    {"1", 1500, 100},
    {"2", 2000, 130},
    {"3", 2500, 170},
    {"4", 3000, 200},
    {"5", 3500, 230},
    {"6", 4000, 270},
    {"7", 4500, 300},
    {"8", 5000, 330},
    {"9", 5500, 370},
    {"10", 6000, 400},
    {"11", 6500, 430},
    {"12", 7000, 470},
    {"13", 7500, 500},
    {"14", 8000, 530},
    {"15", 8500, 570},
    {"16", 9000, 600},
    {"17", 9500, 630},
    {"18", 10000, 670},
    {"19", 10500, 700},
};
}  // namespace

void HomeVideoTemplate::Fill(Rows& rows) {
  for (const Literal& l : kRows) {
    auto r = std::make_unique<HomeVideoTemplate>();
    r->key = std::string(l.key);
    r->money = l.money;
    r->signValue = l.signValue;
    rows.push_back(std::move(r));
  }
}

}  // namespace game
