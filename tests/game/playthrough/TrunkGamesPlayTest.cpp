// A day of each game that opens from a car's trunk, played from a save that has reached it: the
// code case, the bomb, the hostage and the shoot-out, each won at its best payout with every
// decision right and the games played in the order their cars come.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "Playthrough.h"

namespace {

struct TrunkDay {
  int day;
  int payout;
  std::vector<std::string> games;
  friend std::ostream& operator<<(std::ostream& o, const TrunkDay& d) { return o << "day " << d.day; }
};

class TrunkGameDay : public Playthrough, public ::testing::WithParamInterface<TrunkDay> {};

TEST_P(TrunkGameDay, IsWonAtItsBestPayoutWithEveryDecisionRight) {
  const TrunkDay& c = GetParam();
  LaunchAt(1000 + c.day);
  ASSERT_EQ(game::GameManger::GetDay(), c.day);
  const DayPlayed d = PlayTheDayThatIsUp();
  std::printf("%s\n", Line(d).c_str());
  EXPECT_TRUE(d.won) << Line(d);
  EXPECT_EQ(d.payout, "+" + std::to_string(c.payout)) << Line(d);
  EXPECT_EQ(d.games, c.games) << Line(d);
}

INSTANTIATE_TEST_SUITE_P(Days, TrunkGameDay,
                         ::testing::Values(
                             // A clean case, then one with a gun inside.
                             TrunkDay{10, 300, {"code case", "code case"}},
                             // Two gunmen in the last trunk end the day.
                             TrunkDay{11, 200, {"shoot-out"}},
                             // A clean case, then the bomb in the guilty trunk.
                             TrunkDay{15, 300, {"code case", "bomb"}},
                             // A clean case, then the hostage.
                             TrunkDay{16, 300, {"code case", "save people"}}),
                         [](const ::testing::TestParamInfo<TrunkDay>& i) { return "Day" + std::to_string(i.param.day); });

}  // namespace

namespace {

// Any days asked for, each from a save that has reached it (CHECKPOINT_PLAYTHROUGH_AT="20,23,34"):
// one line a day, every one expected won.
TEST_F(Playthrough, TheDaysAskedForEachFromASaveAtIt) {
  const char* days = std::getenv("CHECKPOINT_PLAYTHROUGH_AT");
  if (!days) GTEST_SKIP() << "set CHECKPOINT_PLAYTHROUGH_AT to a list of days";
  std::stringstream list(days);
  int won = 0, played = 0;
  for (std::string day; std::getline(list, day, ',');) {
    if (day.empty()) continue;
    SCOPED_TRACE("day " + day);
    LaunchAt(1000 + std::stoi(day));
    const DayPlayed d = PlayTheDayThatIsUp();
    ++played;
    won += d.won ? 1 : 0;
    std::printf("%s\n", Line(d).c_str());
    std::fflush(stdout);
    EXPECT_TRUE(d.won) << Line(d);
  }
  std::printf("won %d of %d days\n", won, played);
}

}  // namespace
