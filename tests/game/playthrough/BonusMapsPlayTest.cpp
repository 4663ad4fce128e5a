// The bonus maps: a day won with a tool in progress, the result's acceleration video taken, the
// tool's bonus map played and won right after, and the game on to the next day.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Playthrough.h"

namespace {

struct Bonus {
  int map;
  int tool;  // the tool in progress whose video brings the map
  std::vector<std::string> games;  // the games its cars open, in order
  int pay;
};

// The tools' bonus maps (the wanted notice's tool has none).
const Bonus kBonus[] = {
    {2001, 2, {"first aid"}, 150},
    {2002, 3, {"shoot-out"}, 150},
    {2003, 4, {"save people"}, 200},
    {2004, 5, {"car fire"}, 150},
    {2006, 7, {"refuel", "engine repair"}, 250},
    {2007, 8, {"snipe"}, 150},
    {2008, 9, {"scan car"}, 200},
};

class BonusMaps : public Playthrough, public ::testing::WithParamInterface<Bonus> {
 protected:
  // Day 5 (three cars at the barrier) with tool `tool` just started.
  void LaunchOnDay5With(int tool) {
    Launch([tool] {
      game::UserData::FinishLevel(1005);
      game::UserData::SetGetDaybonusDate();
      game::UserData::unlockItem.SetValue(tool);
      game::UserData::unlockItemProgress.SetValue(0.0f);
    });
  }
  // The title over the day that is up, once its start screen (or its first car) is.
  std::string TitleOfTheDayUp() {
    if (!Until([this] { return UI() && !game::LoadingUI::Inst; }, 20) || !ToTheStartScreen()) return "<no day>";
    return TextOf(UI()->vqlevelTopText());
  }
};

TEST_P(BonusMaps, TheVideoBringsTheToolsMapWhichIsWonBeforeTheNextDay) {
  const Bonus b = GetParam();
  if (const std::string missing = Unplayed(b.games); !missing.empty()) GTEST_SKIP() << "no player for the " << missing << " game yet";
  LaunchOnDay5With(b.tool);
  std::vector<std::string> offers;  // the tool each offer was made for, as the screen names it
  takeAcceleration = [&](int) {
    offers.push_back(TextOf(Result()->vqitemname()));
    return true;
  };
  const std::uint64_t mark = Pub().AnalyticsMark();
  const DayPlayed day5 = PlayTheDayThatIsUp();
  EXPECT_TRUE(day5.won) << Line(day5);
  ASSERT_EQ(offers.size(), 1u) << "the video offered once, on day 5's result";
  EXPECT_FALSE(offers.front().empty());

  EXPECT_EQ(TitleOfTheDayUp(), "BONUS");
  EXPECT_EQ(game::GameManger::GetDay(), b.map);
  const DayPlayed bonus = PlayTheDayThatIsUp();
  std::printf("%s\n%s\n", Line(day5).c_str(), Line(bonus).c_str());
  EXPECT_TRUE(bonus.won) << Line(bonus);
  EXPECT_EQ(bonus.day, b.map);
  EXPECT_EQ(bonus.map, b.map);
  EXPECT_EQ(bonus.payout, "+" + std::to_string(b.pay)) << Line(bonus);
  EXPECT_EQ(bonus.games, b.games) << Line(bonus);
  EXPECT_EQ(offers.size(), 1u) << "a bonus map's result offers no video";

  // On to day 6, with the tool done and nothing left pending.
  EXPECT_EQ(TitleOfTheDayUp(), "DAY 6");
  EXPECT_EQ(game::GameManger::GetDay(), 6);
  EXPECT_EQ(game::UserData::unlockItem.GetInt(), b.tool + 1);
  EXPECT_EQ(game::UserData::AccelerateSuccessLoadMapId.GetInt(), 0);
  const std::vector<std::string> notices = Notices(mark);
  const std::string m = std::to_string(b.map);
  EXPECT_EQ(std::vector<std::string>(notices.begin(), notices.begin() + std::min<size_t>(4, notices.size())),
            (std::vector<std::string>{"start 5", "win 5", "start " + m, "win " + m}));
}

INSTANTIATE_TEST_SUITE_P(Tools, BonusMaps, ::testing::ValuesIn(kBonus),
                         [](const auto& p) { return "map" + std::to_string(p.param.map); });

}  // namespace
