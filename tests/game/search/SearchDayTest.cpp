// The level plan's search days played from their start screen as a player plays them: the
// guilty driver's card gives him away, the search button brings up the lens, the lens is dragged
// over each thing he hides until it is found, its picture flies into its slot, the decision
// buttons come back 1 s after the last landing and the arrest wins the day.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../day/DayFixture.h"
#include "SearchPlayer.h"
#include "game/level/scene/Map.h"
#include "game/minigames/search/Magnifying.h"
#include "game/minigames/search/SearchUI.h"

using namespace game;

namespace {

constexpr double kFrame = 1.0 / 60;

struct SearchDay {
  int level;
  const char* map;
  std::vector<int> things;  // the contraband the driver hides, in his own order
};

// Days 4, 25, 33 and 47, and map 49 of the endless loop (level 1073).
const SearchDay kDays[] = {
    {1004, "map4", {6, 4}}, {1025, "map21", {7}}, {1033, "map28", {2, 6, 4}}, {1047, "map40", {8, 5}},
    {1073, "map49", {6, 2}},
};

class SearchDayTest : public DayTest, public ::testing::WithParamInterface<SearchDay> {};

TEST_P(SearchDayTest, FindsEverythingTheDriverHidesAndWinsTheDay) {
  const SearchDay& d = GetParam();
  LaunchAt(d.level);
  Map* map = Map::Inst.Get();
  ASSERT_NE(map, nullptr);
  // Straight to the searched driver, the day's last.
  map->carListIndex = static_cast<int>(map->carList.size()) - 1;
  ASSERT_TRUE(StartDay());
  const std::uint64_t mark = Pub().AnalyticsMark();
  search_test::SearchPlay play;
  unplayable = [&](const std::string& what) {
    ASSERT_EQ(what, "search");
    play = search_test::PlaySearch(Eng(), [this] { return ButtonsUp(); });
  };
  ASSERT_TRUE(PlayCar());
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].decision, "arrest");
  ASSERT_TRUE(play.ok) << "the buttons did not come back";
  std::vector<int> found;
  for (const search_test::Found& f : play.found) {
    found.push_back(f.picId);
    // More than a second under the glass, and found on the first frame past it.
    EXPECT_GT(f.found - f.under, 1.0 - 1e-6) << f.picId;
    EXPECT_LE(f.found - f.under, 1.0 + 2 * kFrame) << f.picId;
    EXPECT_NEAR(f.landed - f.found, 0.35, 1.5 * kFrame) << f.picId;
  }
  EXPECT_EQ(found, d.things);
  ASSERT_FALSE(play.found.empty());
  EXPECT_NEAR(play.buttons - play.found.back().landed, 1.0, 1.5 * kFrame);
  EXPECT_FALSE(SearchUI::Inst);
  EXPECT_FALSE(Magnifying::Inst->gameObject()->activeSelf());
  ASSERT_TRUE(Until([this] { return Result() != nullptr; }, 5));
  EXPECT_TRUE(Result()->iswin);
  const std::vector<std::string> steps = Steps(mark);
  auto at = [&](const std::string& s) { return std::find(steps.begin(), steps.end(), s) - steps.begin(); };
  EXPECT_LT(at("SearchStart"), at("SearchEnd"));
  EXPECT_LT(at("SearchEnd"), static_cast<long>(steps.size()));
}

INSTANTIATE_TEST_SUITE_P(PlanDays, SearchDayTest, ::testing::ValuesIn(kDays),
                         [](const ::testing::TestParamInfo<SearchDay>& i) { return std::string(i.param.map); });

}  // namespace
