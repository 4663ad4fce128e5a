// The days that end in a game of their own, each played from a save at that day by what the
// screen shows: the chase after a runner, the sniper's tyre, first aid and the burning car.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "Playthrough.h"
#include "game/core/UserData.h"

namespace {

struct RunnerDay {
  const char* what;  // the test's name
  int level;     // the save has won the days before this one
  int bonusMap;  // 0, or the bonus map the save has unlocked by a video and not yet played
  int payout;
  std::vector<std::string> games;
  // Only the day's last car comes to the barrier (the others hold games of other kinds).
  bool lastCarOnly = false;
};

void PrintTo(const RunnerDay& d, std::ostream* os) { *os << d.what; }

class RunnersPlay : public Playthrough, public testing::WithParamInterface<RunnerDay> {
 protected:
  DayPlayed PlayFromASave(const RunnerDay& d) {
    Launch([&d] {
      if (d.level > 1001) game::UserData::FinishLevel(d.level);
      game::UserData::SetGetDaybonusDate();
      if (d.bonusMap) game::UserData::AccelerateSuccessLoadMapId.SetValue(d.bonusMap);
    });
    if (d.lastCarOnly) QueueTheLastCarOnly();
    return PlayTheDayThatIsUp();
  }
  void Check(const RunnerDay& d) {
    SCOPED_TRACE(d.what);
    const DayPlayed p = PlayFromASave(d);
    std::printf("%s\n", Line(p).c_str());
    EXPECT_EQ(p.day, d.bonusMap ? d.bonusMap : d.level - 1000);
    EXPECT_TRUE(p.won) << Line(p);
    EXPECT_EQ(p.payout, "+" + std::to_string(d.payout)) << Line(p);
    EXPECT_EQ(p.games, d.games) << Line(p);
    for (const CarSeen& car : p.cars)
      if (!car.decision.empty()) {
        EXPECT_EQ(car.decision, car.Guilty() ? "arrest" : "release") << Line(p);
      }
  }
};

// One day of each game: its first day in the plan; a bonus map, or the day's last car alone, where
// the day's other cars hold games of other kinds.
const RunnerDay kDays[] = {
    {"FirstAidDay8", 1008, 0, 200, {"first aid"}},
    {"CarFireDay21", 1021, 0, 250, {"car fire"}},
    {"SnipeBonusMap2007", 1038, 2007, 150, {"snipe"}},
    {"ChaseDay14", 1014, 0, 250, {"code case", "chase"}},
};

TEST_P(RunnersPlay, WonWithEveryDecisionRight) { Check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Days, RunnersPlay, testing::ValuesIn(kDays),
                         [](const testing::TestParamInfo<RunnerDay>& day) { return std::string(day.param.what); });

}  // namespace
