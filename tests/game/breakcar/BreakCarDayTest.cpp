#include <gtest/gtest.h>

#include <cmath>

#include "StandAloneDay.h"
#include "checkpoint/SourcePaths.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataHelp.h"
#include "game/minigames/breakcar/BreakCarGame.h"
#include "game/minigames/breakcar/BreakCarGameUI.h"
#include "game/minigames/breakcar/BreakCarGame_Button.h"
#include "game/minigames/breakcar/BreakCarGame_Rocker.h"
#include "game/minigames/breakcar/BreakCompress.h"
#include "game/minigames/breakcar/BreakGear.h"
#include "game/minigames/breakcar/BreakItem.h"

using namespace game;
using engine::GameObject;
using engine::Vector2;

namespace {

class BreakCarDay : public StandAloneDay {
 protected:
  // The day as the entry panel starts it, on the level's car.
  BreakCarGame* Start(int carId, bool tutorialDone = true) {
    if (tutorialDone) {
      DataHelp("newhelp1001", 0).SetValue(1);
      DataHelp("newhelp1002", 0).SetValue(1);
    }
    MakeLevel(1006)->BreakCarId = carId;
    mark = Pub().AnalyticsMark();
    GameManger::LoadBreakCarGame();
    Eng().RunFrames(2);
    return BreakCarGame::Inst.Get();
  }
  BreakCarGameUI* UI() { return BreakCarGameUI::Inst.Get(); }
  std::string Percent() { return UI() ? TextOf(UI()->vqprogressValue()) : "<closed>"; }
  int Fallen() { return BreakCarGame::Inst ? BreakCarGame::Inst->nowValue : -1; }

  engine::Transform* Button() { return BreakCarGame::Inst->button->transform(); }
  BreakCarGame_Rocker* Lever() {
    auto levers = GameManger::BreakCarGame->GetComponentsInChildren<BreakCarGame_Rocker>();
    return levers.empty() ? nullptr : levers.front();
  }
  Vector2 LeverPixel() { return PixelOf(Lever()->helpPos.Get()); }

  // Holds the press button for `seconds`, as a finger on it would.
  void HoldButton(double seconds) {
    const Vector2 at = PixelOf(Button());
    Press(at);
    Wait(seconds);
    Release(at);
    Wait(0.3);
  }
  // Pulls the lever down by `pixels` in a few moves, holds it, and lets it go.
  void PullLever(float pixels, double hold) {
    Vector2 at = LeverPixel();
    Press(at);
    for (int i = 1; i <= 5; ++i) Move({at.x, at.y - pixels * i / 5});
    Wait(hold);
    Release({at.x, at.y - pixels});
    Wait(0.3);
  }

  std::uint64_t mark = 0;
};

// The day is played by hand on the first break-car car: presses and pulls until the win.
TEST_F(BreakCarDay, PressAndLeverBreakTheCarUntilTheWin) {
  BreakCarGame* game = Start(1);
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->itemList.size(), 10u);
  EXPECT_EQ(Percent(), "0%");
  EXPECT_EQ(Steps(mark), std::vector<std::string>{"BreakCarGameStart"});
  // The camera looks at the machine from its own pose.
  EXPECT_LT(glm::length(CameraManager::Inst->transform()->position() - game->camerPos->position()), 1e-3f);

  // Every press squeezes the side parts, every pull cuts the stacks, until the bar is full.
  int rounds = 0;
  while (Fallen() <= 7 && rounds++ < 8) {
    HoldButton(2.0);
    if (Fallen() > 7) break;
    PullLever(60, 1.5);
  }
  ASSERT_GE(Fallen(), 8) << "after " << rounds << " rounds";
  EXPECT_EQ(Percent(), "100%");
  EXPECT_TRUE(UI()->IsOver);
  Wait(2.1);
  EXPECT_TRUE(ResultWon());
  EXPECT_EQ(UI(), nullptr);
  EXPECT_EQ(Steps(mark), (std::vector<std::string>{"BreakCarGameStart", "BreakCarGameEnd"}));
}

}  // namespace
