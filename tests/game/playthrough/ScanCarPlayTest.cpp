// The speed-trap days (44, 48, and 65 whose map comes back in the loop) played from a save at
// that day: the panel, then speeders read and stopped until the catch bar is full, and the next
// day up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Playthrough.h"

namespace {

struct TrapDay {
  int day;
  int map;
};

class ScanCarDays : public Playthrough, public ::testing::WithParamInterface<TrapDay> {};

TEST_P(ScanCarDays, TheSpeedersAreCaughtAndTheDayWon) {
  const TrapDay t = GetParam();
  LaunchAt(1000 + t.day);
  const std::uint64_t mark = Pub().AnalyticsMark();
  const DayPlayed d = PlayTheDayThatIsUp();
  std::printf("%s\n", Line(d).c_str());
  EXPECT_TRUE(d.won) << Line(d);
  EXPECT_EQ(d.day, t.day);
  EXPECT_EQ(d.map, t.map);
  EXPECT_EQ(d.payout, "+200") << Line(d);
  EXPECT_EQ(d.games, std::vector<std::string>{"scan car"});
  EXPECT_TRUE(d.cars.empty()) << "no car comes to the barrier on a speed-trap day";
  EXPECT_EQ(Notices(mark), (std::vector<std::string>{"start " + std::to_string(t.day), "win " + std::to_string(t.day)}));
  EXPECT_EQ(game::GameManger::GetDay(), t.day + 1);
  EXPECT_EQ(game::UserData::PassMaxLevelId.GetInt(), 1001 + t.day);
}

INSTANTIATE_TEST_SUITE_P(Days, ScanCarDays, ::testing::Values(TrapDay{44, 37}, TrapDay{48, 1008}, TrapDay{65, 45}),
                         [](const auto& p) { return "day" + std::to_string(p.param.day); });

}  // namespace
