// One day of each of the hood's games and of the car cut, played from a save at that day by what
// the screen shows: the day won with every decision right, its best payout, and the games played
// in the order they came.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Playthrough.h"

namespace {

struct HoodOrCutDay {
  int day;
  const char* payout;
  std::vector<std::string> games;
};

void PrintTo(const HoodOrCutDay& d, std::ostream* os) { *os << "day " << d.day; }

class HoodAndCutPlay : public Playthrough, public ::testing::WithParamInterface<HoodOrCutDay> {
 protected:
  void ExpectWon(const DayPlayed& d, int day, const std::string& payout, const std::vector<std::string>& played) {
    std::printf("%s\n", Line(d).c_str());
    EXPECT_EQ(d.day, day) << Line(d);
    EXPECT_TRUE(d.won) << Line(d);
    EXPECT_EQ(d.payout, payout) << Line(d);
    EXPECT_EQ(d.games, played) << Line(d);
    for (const CarSeen& car : d.cars) EXPECT_EQ(car.decision, car.Guilty() ? "arrest" : "release") << Line(d);
  }
};

TEST_P(HoodAndCutPlay, TheDayIsWonThroughItsGames) {
  const HoodOrCutDay& c = GetParam();
  LaunchAt(1000 + c.day);
  ExpectWon(PlayTheDayThatIsUp(), c.day, c.payout, c.games);
  EXPECT_EQ(game::GameManger::GetDay(), c.day + 1) << "the next day is up";
}

INSTANTIATE_TEST_SUITE_P(Days, HoodAndCutPlay,
                         ::testing::Values(HoodOrCutDay{17, "+300", {"car cut"}},
                                           HoodOrCutDay{29, "+350", {"code case", "car cut"}},
                                           HoodOrCutDay{32, "+300", {"refuel", "engine repair"}},
                                           HoodOrCutDay{33, "+350", {"refuel", "engine repair", "code case", "refuel", "search"}},
                                           HoodOrCutDay{41, "+370", {"refuel", "code case", "car cut"}}),
                         [](const auto& day) { return "Day" + std::to_string(day.param.day); });

// The car-repair bonus map, taken by the acceleration video after day 26 (the car-repair kit is
// the tool under way, none of it booked yet): a refuel and an engine repair, a car each, then the
// arrest on the different plate.
TEST_F(HoodAndCutPlay, TheCarRepairBonusMapFollowsTheAcceleratedDay) {
  Launch([] {
    game::UserData::FinishLevel(1026);
    game::UserData::SetGetDaybonusDate();
    game::UserData::unlockItem.SetValue(7);
    game::UserData::unlockItemProgress.SetValue(0.0f);
  });
  takeAcceleration = [](int day) { return day == 26; };
  const DayPlayed before = PlayTheDayThatIsUp();
  ASSERT_TRUE(before.won) << Line(before);
  ExpectWon(PlayTheDayThatIsUp(), 2006, "+250", {"refuel", "engine repair"});
}

}  // namespace
