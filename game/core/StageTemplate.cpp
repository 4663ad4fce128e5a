/*
 * Holds the stage ranges as a constant table that Fill copies into StageTemplate rows.
 */
#include "game/core/StageTemplate.h"

#include <string_view>

namespace game {

namespace {
struct Literal {
  std::string_view key;
  int startId;
  int endId;
};

// Both ends count, and a stage starts right after the previous one ends: "1002" runs 1008 to 1014,
// seven ids. The last, 1085 to 1090, has six.
constexpr Literal kRows[] = {
    {"1001", 1001, 1007},
    {"1002", 1008, 1014},
    {"1003", 1015, 1021},
    {"1004", 1022, 1028},
    {"1005", 1029, 1035},
    {"1006", 1036, 1042},
    {"1007", 1043, 1049},
    {"1008", 1050, 1056},
    {"1009", 1057, 1063},
    {"1010", 1064, 1070},
    {"1011", 1071, 1077},
    {"1012", 1078, 1084},
    {"1013", 1085, 1090},
};
}  // namespace

void StageTemplate::Fill(Rows& rows) {
  for (const Literal& l : kRows) {
    auto r = std::make_unique<StageTemplate>();
    r->key = std::string(l.key);
    r->startId = l.startId;
    r->endId = l.endId;
    rows.push_back(std::move(r));
  }
}

}  // namespace game
