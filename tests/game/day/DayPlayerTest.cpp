// A scripted player who goes only by what the screen shows (the card against the car's plate,
// the photo's mark and the wanted notice, the trunk's glow and what comes out of it, the entry
// panel of a stand-alone day, the answers of the court, the press and lever of the crusher) plays
// the level plan's days in a row from a fresh save, through each result screen into the next day.
#include <gtest/gtest.h>

#include <string>

#include "../search/SearchPlayer.h"
#include "DayFixture.h"
#include "game/core/GameManger.h"

using namespace game;

namespace {

// How the player gets through a day.
enum class Way {
  Checkpoint,  // the cars at the barrier
  BreakCar,    // the crusher's entry panel, then press and lever
  Court,       // the court's entry panel, then its answers
  Scripted,    // one of the two scripted days
  Skipped,     // a game the player cannot play here: the save moves past the day
};

struct PlanDay {
  int day;
  Way way;
  int best;  // the day's payout with every decision right (what the result screen counts up)
  const char* skipped = "";  // for a skipped day, the game it leads into
};

// Days 1 to 50. Days 51 and on replay these maps (the loop adds no day free of the checkpoint's
// games that is not here).
const PlanDay kPlan[] = {
    {1, Way::Checkpoint, 200},
    {2, Way::Checkpoint, 250},
    {3, Way::Checkpoint, 250},
    {4, Way::Checkpoint, 250},  // its last driver is searched with the lens
    {5, Way::Checkpoint, 250},
    {6, Way::BreakCar, 200},
    {7, Way::Checkpoint, 330},
    {8, Way::Skipped, 0, "first aid"},
    {9, Way::Scripted, 0},
    {10, Way::Skipped, 0, "code case"},
    {11, Way::Skipped, 0, "shoot-out"},
    {12, Way::Court, 200},
    {13, Way::Checkpoint, 350},
    {14, Way::Skipped, 0, "chase, code case"},
    {15, Way::Skipped, 0, "bomb, code case"},
    {16, Way::Skipped, 0, "rescue, code case"},
    {17, Way::Skipped, 0, "car cut"},
    {18, Way::BreakCar, 200},
    {19, Way::Checkpoint, 300},
    {20, Way::Skipped, 0, "code case"},
    {21, Way::Skipped, 0, "car fire"},
    {22, Way::Skipped, 0, "first aid, code case"},
    {23, Way::Skipped, 0, "code case"},
    {24, Way::Court, 200},
    {25, Way::Skipped, 0, "code case"},
    {26, Way::Checkpoint, 300},
    {27, Way::Scripted, 0},
    {28, Way::Skipped, 0, "chase, code case"},
    {29, Way::Skipped, 0, "car cut, code case"},
    {30, Way::BreakCar, 200},
    {31, Way::Skipped, 0, "code case"},
    {32, Way::Skipped, 0, "refuel, engine repair"},
    {33, Way::Skipped, 0, "refuel, engine repair, code case"},
    {34, Way::Skipped, 0, "engine repair, bomb, code case"},
    {35, Way::Checkpoint, 150},
    {36, Way::Court, 200},
    {37, Way::Skipped, 0, "refuel, engine repair, rescue, code case"},
    {38, Way::Skipped, 0, "refuel, snipe"},
    {39, Way::Skipped, 0, "engine repair, chase, code case"},
    {40, Way::Skipped, 0, "shoot-out, code case"},
    {41, Way::Skipped, 0, "car cut, code case"},
    {42, Way::BreakCar, 200},
    {43, Way::Skipped, 0, "car fire, code case"},
    {44, Way::Skipped, 0, "scan car: the beam must follow moving cars"},
    {45, Way::Skipped, 0, "snipe, code case"},
    {46, Way::Skipped, 0, "bomb, code case"},
    {47, Way::Skipped, 0, "code case"},
    {48, Way::Skipped, 0, "scan car: the beam must follow moving cars"},
    {49, Way::Skipped, 0, "chase, code case"},
    {50, Way::Skipped, 0, "rescue, code case"},
};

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
      if (c.tip) out += " tip";
      out += " -> " + (c.decision.empty() ? std::string("none") : c.decision) + " ]";
    }
    return out;
  }

  // Plays the plan's days from `first` to `last` in a row. A skipped day is passed over as a save
  // that has reached the next day, and the game is started again over it.
  void PlayPlan(int first, int last) {
    // A searched driver: the lens goes over what he hides.
    unplayable = [this](const std::string& what) {
      if (what == "search") search_test::PlaySearch(Eng(), [this] { return ButtonsUp(); });
    };
    LaunchAt(1000 + first);
    for (const PlanDay& d : kPlan) {
      if (d.day < first || d.day > last || d.way == Way::Skipped) continue;
      SCOPED_TRACE("day " + std::to_string(d.day));
      if (GameManger::GetDay() != d.day) LaunchAt(1000 + d.day);
      ASSERT_EQ(GameManger::GetDay(), d.day);
      seen.clear();
      std::optional<bool> won;
      switch (d.way) {
        case Way::Checkpoint: won = PlayDay(); break;
        case Way::BreakCar: won = PlayBreakCar(); break;
        case Way::Court: won = PlayCourt(); break;
        case Way::Scripted: won = Map1::Inst ? PlayScriptedDay(&DayTest::MapUi1) : PlayScriptedDay(&DayTest::MapUi2); break;
        case Way::Skipped: break;
      }
      ASSERT_TRUE(won.has_value()) << "the day stalled: " << Describe(seen);
      EXPECT_TRUE(*won) << Describe(seen);
      Wait(0.1);
      EXPECT_EQ(TextOf(Result()->vqaddmoneyText()), "+" + std::to_string(d.best)) << Describe(seen);
      for (const CarSeen& car : seen)
        EXPECT_EQ(car.decision, car.Guilty() ? "arrest" : "release") << Describe(seen);
      ASSERT_TRUE(LeaveTheResult());
      EXPECT_EQ(GameManger::LevelId, 1000 + d.day + 1) << "the next day did not come";
    }
  }
};

// Every day of days 1 to 50 the player can play, in a row (two to three minutes under the
// sanitizers): the checkpoint days with the card, the photo, the trunk, contraband, the forged
// card, tips, the boar and saucer riders, the wanted notice and the story's ambush; the crusher
// and court days; the two scripted days.
TEST_F(DayPlayer, PlaysEveryDayOfThePlanItCanInARowByWhatTheScreenShows) { PlayPlan(1, 50); }

}  // namespace
