// A scripted player who goes only by what the screen shows (the card against the car's plate,
// the photo's mark and the wanted notice, the trunk's glow and what comes out of it) plays days 1
// to 5 of the level plan in a row, through each result screen into the next day.
#include <gtest/gtest.h>

#include <string>

#include "../search/SearchPlayer.h"
#include "DayFixture.h"
#include "game/core/GameManger.h"

using namespace game;

namespace {

class DayPlayer : public DayTest {
 protected:
  static std::string Describe(const std::vector<CarSeen>& cars) {
    std::string out;
    for (const auto& c : cars) {
      out += "[";
      if (c.fake) out += " fake";
      if (c.plateDiffers) out += " plate";
      if (c.photoRed) out += " photo";
      if (c.wanted) out += " wanted";
      if (c.contraband) out += " contraband";
      if (c.trunkPassed) out += " trunk-ok";
      out += " -> " + (c.decision.empty() ? std::string("none") : c.decision) + " ]";
    }
    return out;
  }
};

TEST_F(DayPlayer, PlaysDaysOneToFiveInARowByWhatTheScreenShows) {
  LaunchAt(1001);
  // Day 4's last driver leads into the search: the lens goes over what he hides.
  unplayable = [this](const std::string& what) {
    if (what == "search") search_test::PlaySearch(Eng(), [this] { return ButtonsUp(); });
  };
  // The day's best payout in the level plan: every decision right.
  const int best[] = {200, 250, 250, 250, 250};
  for (int day = 1; day <= 5; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    ASSERT_EQ(GameManger::GetDay(), day);
    seen.clear();
    const std::optional<bool> won = PlayDay();
    ASSERT_TRUE(won.has_value()) << "the day stalled: " << Describe(seen);
    EXPECT_TRUE(*won) << Describe(seen);
    Wait(0.1);
    EXPECT_EQ(TextOf(Result()->vqaddmoneyText()), "+" + std::to_string(best[day - 1])) << Describe(seen);
    for (const CarSeen& car : seen)
      EXPECT_EQ(car.decision, car.Guilty() ? "arrest" : "release") << Describe(seen);
    ASSERT_TRUE(LeaveTheResult());
  }
  EXPECT_EQ(GameManger::LevelId, 1006);
}

}  // namespace
