// The game played from a fresh save, day after day, by what the screen shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Playthrough.h"
#include "engine/core/Log.h"

namespace {

// The first week: the plate and the photo, the trunk, contraband, the search, the forged card,
// the crusher and the tip, each day won with every decision right.
TEST_F(Playthrough, TheFirstWeekFromAFreshSave) {
  Launch();
  const int best[] = {200, 250, 250, 250, 250, 200, 330};
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    ASSERT_EQ(game::GameManger::GetDay(), day);
    const DayPlayed d = PlayTheDayThatIsUp();
    std::printf("%s\n", Line(d).c_str());
    EXPECT_TRUE(d.won) << Line(d);
    EXPECT_EQ(d.payout, "+" + std::to_string(best[day - 1])) << Line(d);
    ASSERT_FALSE(d.payout.empty()) << "the day stalled: " << Line(d);
  }
  EXPECT_EQ(game::GameManger::GetDay(), 8);
}

// The whole game, when asked for (scripts/playthrough.sh): CHECKPOINT_PLAYTHROUGH_DAYS days from
// a fresh save (100 by default: the plan's 90 and the loop's first ten), one line a day, and the
// bonus maps on the days whose result offers the acceleration video.
TEST_F(Playthrough, TheWholeGame) {
  const char* days = std::getenv("CHECKPOINT_PLAYTHROUGH_DAYS");
  if (!days) GTEST_SKIP() << "the whole game is played by scripts/playthrough.sh";
  const int count = std::atoi(days) > 0 ? std::atoi(days) : 100;
  engine::Log::SetEnabled(false);  // the lines of the days only
  Launch();
  int won = 0, played = 0, lastDay = 0, lostInARow = 0;
  std::set<int> bonusPlayed;
  // Every offer of the acceleration video is taken. A tool is offered only while it is in
  // progress and never again once done, so each tool's bonus map comes once, right after the day
  // that finished the tool by the video.
  std::vector<std::string> accelerated;
  takeAcceleration = [&](int) {
    accelerated.push_back(TextOf(Result()->vqitemname()));
    return true;
  };
  for (int base = 0; base < count;) {
    const DayPlayed d = PlayTheDayThatIsUp();
    ++played;
    won += d.won ? 1 : 0;
    std::printf("%s\n", Line(d).c_str());
    std::fflush(stdout);
    if (d.day < 2000) ++base;
    else if (d.won) bonusPlayed.insert(d.day);
    // A day lost twice in a row is left like a stalled one.
    lostInARow = !d.won && d.day == lastDay ? lostInARow + 1 : d.won ? 0 : 1;
    lastDay = d.day;
    if (!d.won && (d.payout.empty() || lostInARow >= 2)) {
      lostInARow = 0;
      // A stall: the game is started again over the save, moved on to the next day, so that the
      // rest of the run still says what it can.
      const int next = d.day >= 2000 ? game::GameManger::LevelId : game::GameManger::LevelId + 1;
      Launch([next] {
        game::UserData::FinishLevel(next);
        game::UserData::SetGetDaybonusDate();
        game::UserData::AccelerateSuccessLoadMapId.SetValue(0);  // no bonus map waits any more
      });
    }
  }
  std::string bonus;
  for (int map : bonusPlayed) bonus += " " + std::to_string(map);
  std::printf("tools accelerated: %zu; bonus maps won:%s\n", accelerated.size(), bonus.c_str());
  if (count >= 50) {
    EXPECT_EQ(bonusPlayed, (std::set<int>{2001, 2002, 2003, 2004, 2006, 2007, 2008}));
  }
  std::printf("won %d of %d days\n", won, played);
  engine::Log::SetEnabled(true);
  EXPECT_EQ(won, played);
}

}  // namespace
