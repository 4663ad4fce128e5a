// Past day 90 the game plays the last thirty rows of the level table over and over: from a save
// that has won day 90, the loop's first five days (maps 27, 34, 29, 30 and 45) are played and won, each under its
// own day number on the screen and in the events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Playthrough.h"

namespace {

struct LoopDay {
  int day;
  int map;
  int pay;
};

TEST_F(Playthrough, TheLoopsFirstDaysAfterDay90) {
  const LoopDay days[] = {{91, 27, 300}, {92, 34, 300}, {93, 29, 450}, {94, 30, 150}, {95, 45, 200}};
  if (const std::string missing = Unplayed({"refuel", "engine repair", "shoot-out", "bomb", "scan car"}); !missing.empty())
    GTEST_SKIP() << "no player for the " << missing << " game yet";
  LaunchAt(1091);
  for (const LoopDay& l : days) {
    SCOPED_TRACE("day " + std::to_string(l.day));
    ASSERT_TRUE(Until([this] { return UI() && !game::LoadingUI::Inst; }, 20) && ToTheStartScreen()) << "no day came up";
    EXPECT_EQ(TextOf(UI()->vqlevelTopText()), "DAY " + std::to_string(l.day));
    const std::uint64_t mark = Pub().AnalyticsMark();
    const DayPlayed d = PlayTheDayThatIsUp();
    std::printf("%s\n", Line(d).c_str());
    EXPECT_TRUE(d.won) << Line(d);
    EXPECT_EQ(d.day, l.day);
    EXPECT_EQ(d.map, l.map);
    EXPECT_EQ(d.payout, "+" + std::to_string(l.pay)) << Line(d);
    const std::string n = std::to_string(l.day);
    EXPECT_EQ(Notices(mark), (std::vector<std::string>{"start " + n, "win " + n}));
    for (const auto& r : Pub().Analytics().Since(mark))
      if (r.kind == engine::AnalyticsRecord::Kind::Event && r.name == "LevelOperation") {
        EXPECT_EQ(r.values[0], n) << r.values[2];
      }
    ASSERT_FALSE(d.payout.empty()) << "the day stalled: " << Line(d);
  }
  EXPECT_EQ(game::GameManger::GetDay(), 96);
}

}  // namespace
