#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ResultFixture.h"

using namespace game;
using Q = QuorvaneHelper;

namespace {

// The ad before the panels, by day: none on days 1, 2, 4 and 20; on day 3 even inside the
// cool-down; on other days (bonus maps included) only once the cool-down has passed. While the ad
// shows, the panels wait for it to close.
class InterstitialDaysTest : public ResultTest {
 protected:
  InterstitialDaysTest() { Begin(Config()); }
};

TEST_F(InterstitialDaysTest, InterstitialBeforeThePanelsFollowsTheDayRules) {
  const struct {
    const char* name;
    int level;
    bool coolDownPassed;
    bool ad;
  } cases[] = {
      {"day 1", 1001, true, false},
      {"day 2", 1002, true, false},
      {"day 3 inside the cool-down", 1003, false, true},
      {"day 4 asks for a rating instead", 1004, true, false},
      {"day 20 asks for a rating instead", 1020, true, false},
      {"day 5 after the cool-down", 1005, true, true},
      {"day 5 inside the cool-down", 1005, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayDay(c.level);
    Eng().RunFrames(3);
    ASSERT_TRUE(Ads().IsInterstitialReady());
    if (c.coolDownPassed)
      Q::InterstitialLastShowTime = -100;
    else
      Q::ResetInterstitialTime();
    const auto mark = Pub().AnalyticsMark();
    GameResult* r = Open(false);
    Eng().RunFrames(2);
    const auto events = EventsSince(mark, "InterstitialAdShow");
    EXPECT_EQ(std::count(events.begin(), events.end(), "InterstitialAdShow|" + std::to_string(c.level - 1000) + "||"),
              c.ad ? 1 : 0);
    EXPECT_EQ(Q::IsInterstitialPlaying, c.ad);
    EXPECT_EQ(Shown(r->vqfail()), !c.ad);
    if (c.ad) {
      Ads().CompleteCurrentAd();
      Eng().RunFrames(3);
      EXPECT_FALSE(Q::IsInterstitialPlaying);
      EXPECT_TRUE(Shown(r->vqfail())) << "the panels come when the ad closes";
    }
    GameResult::Close();
    Eng().RunFrames(3);
  }
}

}  // namespace
