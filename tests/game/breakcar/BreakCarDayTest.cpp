#include <gtest/gtest.h>

#include <cmath>

#include "StandAloneDay.h"
#include "checkpoint/SourcePaths.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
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
    EnterByPanel("breakCarGameMask", [this] { mark = Pub().AnalyticsMark(); });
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

// Each break-car day of the level plan, loaded from its shipped map: the entry panel starts the
// crusher on the map's own car, with the part count the plan gives it.
TEST_F(BreakCarDay, TheShippedBreakCarDaysStartTheirCarFromTheEntryPanel) {
  struct Case {
    int level;
    int car;
    size_t parts;
  };
  for (const Case& c : {Case{1006, 1, 10}, Case{1018, 2, 12}, Case{1030, 3, 15}, Case{1042, 4, 20}}) {
    SCOPED_TRACE(c.level);
    Begin();
    DataHelp("newhelp1001", 0).SetValue(1);
    DataHelp("newhelp1002", 0).SetValue(1);
    engine::LogCapture log;
    Map* level = LoadShippedDay(c.level);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->BreakCarId, c.car);
    EXPECT_EQ(Map::GetMoney(), 200);
    EnterByPanel("breakCarGameMask", [this] { mark = Pub().AnalyticsMark(); });
    Eng().RunFrames(2);
    BreakCarGame* game = BreakCarGame::Inst.Get();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->itemList.size(), c.parts);
    EXPECT_EQ(Percent(), "0%");
    EXPECT_EQ(Steps(mark), std::vector<std::string>{"BreakCarGameStart"});
    for (const engine::LogEntry& e : log.Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
  }
}

// The endless loop's break-car map (map 50, first on day 76) is played to its win by hand.
TEST_F(BreakCarDay, TheLoopsBreakCarMapIsWonByPressAndLever) {
  DataHelp("newhelp1001", 0).SetValue(1);
  DataHelp("newhelp1002", 0).SetValue(1);
  Map* level = LoadShippedDay(1076);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->BreakCarId, 5);
  EnterByPanel("breakCarGameMask");
  Eng().RunFrames(2);
  ASSERT_NE(BreakCarGame::Inst.Get(), nullptr);
  ASSERT_EQ(BreakCarGame::Inst->itemList.size(), 16u);
  int rounds = 0;
  while (Fallen() <= 11 && rounds++ < 10) {
    HoldButton(2.0);
    if (Fallen() > 11) break;
    PullLever(60, 1.5);
  }
  ASSERT_GE(Fallen(), 12) << "after " << rounds << " rounds";
  Wait(2.1);
  EXPECT_TRUE(ResultWon());
}

}  // namespace

namespace {

using game::BreakCarGameUI;

// The bar and the win by the number of parts that fell: the bar is full at the whole part of
// 0.7 n, the win comes with the part after it, and the result opens 2 s later.
TEST_F(BreakCarDay, TheBarFillsAtSevenTenthsAndTheNextPartWins) {
  struct Case {
    int parts;
    int winsAt;
    std::vector<std::string> texts;  // after each fallen part up to the win
  };
  const Case cases[] = {
      {10, 8, {"14%", "28%", "42%", "57%", "71%", "85%", "100%", "100%"}},
      {20, 15, {}},
      {1, 1, {"100%"}},
      {2, 2, {"100%", "100%"}},
      {3, 3, {"50%", "100%", "100%"}},
      {5, 4, {"33%", "66%", "100%", "100%"}},
  };
  for (const Case& c : cases) {
    BreakCarGameUI::Close();
    ASSERT_NE(BreakCarGameUI::Create(nullptr), nullptr);
    Eng().Step();
    EXPECT_EQ(Percent(), "0%");
    const float full = UI()->maskWidth;
    ASSERT_GT(full, 0);
    EXPECT_FLOAT_EQ(UI()->vqmask_RectTransform()->sizeDelta().x, 0);
    for (int fallen = 1; fallen <= c.winsAt; ++fallen) {
      EXPECT_FALSE(UI()->IsOver) << c.parts << " parts, " << fallen;
      BreakCarGameUI::SetProgress(fallen, c.parts);
      if (fallen <= static_cast<int>(c.texts.size())) { EXPECT_EQ(Percent(), c.texts[fallen - 1]) << c.parts << " parts"; }
    }
    EXPECT_TRUE(UI()->IsOver) << c.parts << " parts";
    EXPECT_FLOAT_EQ(UI()->vqmask_RectTransform()->sizeDelta().x, full);
    // Parts falling after the win move nothing.
    BreakCarGameUI::SetProgress(c.winsAt + 1, c.parts);
    EXPECT_EQ(Percent(), "100%");
    Wait(1.9);
    EXPECT_FALSE(ResultWon()) << c.parts;
    Wait(0.2);
    EXPECT_TRUE(ResultWon()) << c.parts;
    EXPECT_EQ(UI(), nullptr) << "the screen closes with the result";
    GameResult::Close();
  }
}

TEST_F(BreakCarDay, ASecondCreateKeepsTheOpenScreenAndItsController) {
  BreakCarGame* game = Start(1);
  BreakCarGameUI* open = UI();
  ASSERT_TRUE(open && open->breakCg.Get() == game);
  EXPECT_EQ(BreakCarGameUI::Create(nullptr), open);
  EXPECT_EQ(open->breakCg.Get(), game);
}

// A first play shows the lever's finger, and the button's once the lever was grabbed; a later
// play shows neither.
TEST_F(BreakCarDay, TutorialFingersLeadFromTheLeverToTheButtonOnce) {
  auto finger = [] { return NewHelp::Inst ? NewHelp::Inst->vqfinger() : nullptr; };
  Start(1, false);
  Wait(0.3);
  EXPECT_FALSE(Shown(finger()));
  Wait(0.3);
  ASSERT_TRUE(Shown(finger()));
  EXPECT_TRUE(Lever()->IsCheakNewHelp);
  auto* button = BreakCarGame::Inst->button.Get();
  EXPECT_FALSE(button->IsCheakNewHelp) << "the button's step waits for the lever's";

  const Vector2 at = LeverPixel();
  Press(at);
  EXPECT_FALSE(Shown(finger()));
  EXPECT_EQ(DataHelp("newhelp1001", 0).GetInt(), 1);
  Wait(0.6);  // still holding the lever
  EXPECT_TRUE(Shown(finger()));
  EXPECT_TRUE(button->IsCheakNewHelp);
  Release(at);
  Wait(0.3);

  const Vector2 b = PixelOf(Button());
  Press(b);
  EXPECT_FALSE(Shown(finger()));
  EXPECT_FALSE(button->IsCheakNewHelp);
  EXPECT_EQ(DataHelp("newhelp1002", 0).GetInt(), 1);
  Release(b);

  // The next break-car day: no finger at all.
  GameManger::BreakCarGame->Destroy(GameManger::BreakCarGame.Get());
  Eng().Step();
  Start(2, false);
  Wait(1.5);
  EXPECT_FALSE(Shown(finger()));
}

TEST_F(BreakCarDay, AButtonLetGoDuringItsTravelNeverStartsThePlates) {
  BreakCarGame* game = Start(1);
  const Vector2 at = PixelOf(Button());
  Press(at);
  EXPECT_TRUE(BreakCarGame::IsMouseDown);
  Wait(0.15);
  Release(at);
  EXPECT_FALSE(BreakCarGame::IsMouseDown);
  Wait(1.5);
  for (auto& plate : game->BreakCompressList) {
    EXPECT_FALSE(plate->IsCompress);
    EXPECT_NEAR(plate->transform()->localPosition().x, plate->X, 1e-4f);
  }
  EXPECT_NEAR(Button()->localPosition().y, BreakCarGame::Inst->button->Y, 1e-4f);
  // Held through its travel, the button starts them.
  Press(at);
  Wait(0.3);
  for (auto& plate : game->BreakCompressList) EXPECT_TRUE(plate->IsCompress);
  // While it is held, the lever refuses a press.
  Press(LeverPixel());
  EXPECT_FALSE(Lever()->IsMouseDown);
}

// Pulling the lever turns it 60 degrees per 50 pixels; its ends lower and raise the saws once.
TEST_F(BreakCarDay, TheLeverLowersTheSawsAtItsLowerStopAndRaisesThemAtTheTop) {
  Start(91);  // not a shipped car: nothing under the saws
  auto* lever = Lever();
  auto falling = [] {
    int n = 0;
    for (auto& saw : BreakCarGame::Inst->BreakGearList) n += saw->IsFall;
    return n;
  };
  std::vector<float> rest;
  for (auto& saw : BreakCarGame::Inst->BreakGearList) rest.push_back(saw->transform()->position().y);
  const Vector2 at = LeverPixel();
  Press(at);
  Move({at.x, at.y - 25});
  EXPECT_NEAR(lever->rotation.x, 30, 1e-3f);
  EXPECT_EQ(falling(), 0);
  Move({at.x, at.y - 50});
  EXPECT_FLOAT_EQ(lever->rotation.x, 60);
  EXPECT_EQ(lever->NowState, BreakCarGame_Rocker::State::Fall);
  EXPECT_EQ(falling(), 3);
  Move({at.x, at.y - 80});  // beyond the stop: still 60
  EXPECT_FLOAT_EQ(lever->rotation.x, 60);
  Move({at.x, at.y - 70});  // 10 pixels back up from beyond the stop
  EXPECT_NEAR(lever->rotation.x, 48, 1e-3f);
  EXPECT_EQ(falling(), 3) << "the saws go on down until the lever is back at the top";
  Move({at.x, at.y + 10});
  EXPECT_FLOAT_EQ(lever->rotation.x, 0);
  EXPECT_EQ(lever->NowState, BreakCarGame_Rocker::State::Rise);
  EXPECT_EQ(falling(), 0);
  // Down again and held: with nothing under them the saws stop at their lower stop.
  Move({at.x, at.y - 60});
  EXPECT_EQ(falling(), 3);
  Wait(2.0);
  for (size_t i = 0; i < rest.size(); ++i) {
    BreakGear* saw = BreakCarGame::Inst->BreakGearList[i].Get();
    EXPECT_NEAR(saw->transform()->position().y, rest[i] - saw->maxFall, 0.05f);
    // The rod follows the saw.
    EXPECT_NEAR(saw->transform()->position().y - saw->pole->position().y, saw->poleOff.y, 1e-3f);
  }
  Wait(1.0);
  for (size_t i = 0; i < rest.size(); ++i)
    EXPECT_NEAR(BreakCarGame::Inst->BreakGearList[i]->transform()->position().y, rest[i] - BreakCarGame::Inst->BreakGearList[i]->maxFall, 0.05f);
  // Let go: the lever springs back and the saws return to where they rested, spinning on.
  Release({at.x, at.y - 60});
  EXPECT_EQ(falling(), 0);
  Wait(0.5);
  EXPECT_NEAR(lever->transform()->localEulerAngles().x, 0, 0.01f);
  for (size_t i = 0; i < rest.size(); ++i) {
    BreakGear* saw = BreakCarGame::Inst->BreakGearList[i].Get();
    EXPECT_NEAR(saw->transform()->position().y, rest[i], 1e-3f);
    EXPECT_NEAR(saw->transform()->localPosition().x, saw->restPos.x, 1e-3f);
    EXPECT_NEAR(saw->transform()->localPosition().z, saw->restPos.z, 1e-3f);
  }
  // And the next full pull lowers them again (past the result screen, which this carless day opened).
  GameResult::Close();
  Press(at);
  Move({at.x, at.y - 60});
  EXPECT_EQ(falling(), 3);
}

// A missing car is named and the day ends as a win instead of waiting for parts that never come.
TEST_F(BreakCarDay, AMissingCarIsNamedAndTheDayEndsAsAWin) {
  engine::LogCapture log;
  BreakCarGame* game = Start(7);
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(log.Contains("\"Prefab/BreakCarGame/car7\" does not exist"));
  EXPECT_TRUE(game->itemList.empty());
  Wait(2.1);
  EXPECT_TRUE(ResultWon());
}

// The content check passes every shipped car and refuses a car it could not play.
TEST_F(BreakCarDay, TheContentCheckRefusesACarWithoutPartsOrWithoutATemplate) {
  for (int id = 1; id <= 5; ++id) EXPECT_EQ(BreakCarGame::CheakCarTemplate(id), "") << id;
  EXPECT_NE(BreakCarGame::CheakCarTemplate(6).find("\"Prefab/BreakCarGame/car6\" does not exist"), std::string::npos);
  engine::Resources::SetRoot(CHECKPOINT_SOURCE_DIR "/tests/game/breakcar/fixtures");
  EXPECT_NE(BreakCarGame::CheakCarTemplate(90).find("has no BreakItem"), std::string::npos);
  EXPECT_EQ(BreakCarGame::CheakCarTemplate(91), "");
  engine::Resources::SetRoot("");
}

}  // namespace

namespace {

// Hits on one part of a car on the machine, as the plates and saws deliver them.
TEST_F(BreakCarDay, PartsDentUnderEachHitAndFallOnceAfterTheirLast) {
  BreakCarGame* game = Start(1);
  BreakItem* door = nullptr;
  for (auto& item : game->itemList)
    if (item->gameObject()->name() == "doorL1") door = item.Get();
  ASSERT_NE(door, nullptr);
  door->HitMax = 3;
  const std::vector<engine::Vector3> before = door->meshfilter->mesh()->vertices();
  engine::Transform* t = door->transform();
  // On the outer face of the door, where a plate meets it.
  const engine::Vector3 local(0, 0, 0.12f);
  const engine::Vector3 hit = t->TransformPoint(local);

  door->OnMeshComPress(hit, true);
  std::vector<engine::Vector3> once = door->meshfilter->mesh()->vertices();
  int moved = 0;
  for (size_t i = 0; i < once.size(); ++i) {
    if (std::fabs(before[i].z - local.z) < 0.1f) {
      ++moved;
      EXPECT_NEAR(once[i].y - before[i].y, 0.25f, 1e-4f);
      EXPECT_NEAR(once[i].z - before[i].z, -0.1f, 1e-4f);
    } else {
      EXPECT_EQ(once[i], before[i]);
    }
  }
  EXPECT_GT(moved, 20) << "a dent bends a patch of the surface";
  EXPECT_EQ(door->mc->vertices(), once) << "the collider takes the dented mesh";
  EXPECT_EQ(door->nowHit, 1);

  // The second squeeze only pushes further in (from the other side this time); the third drops it.
  door->OnMeshComPress(hit, false);
  const std::vector<engine::Vector3> twice = door->meshfilter->mesh()->vertices();
  for (size_t i = 0; i < twice.size(); ++i)
    if (std::fabs(once[i].z - local.z) < 0.1f) {
      EXPECT_NEAR(twice[i].y, once[i].y, 1e-4f);
      EXPECT_NEAR(twice[i].z - once[i].z, 0.1f, 1e-4f);
    }
  EXPECT_FALSE(door->IsDrop);
  EXPECT_EQ(game->nowValue, 0);
  door->OnMeshForce(hit);
  EXPECT_TRUE(door->IsDrop);
  EXPECT_EQ(game->nowValue, 1);
  EXPECT_FALSE(door->enabled());
  EXPECT_TRUE(door->mc->convex());
  EXPECT_NE(door->GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_EQ(door->gameObject()->layer(), engine::Layers::NameToLayer("breakDrop"));
  // A fallen part takes no more dents and never counts again.
  const std::vector<engine::Vector3> fallen = door->meshfilter->mesh()->vertices();
  door->OnMeshForce(hit);
  door->OnMeshComPress(hit, true);
  EXPECT_EQ(door->meshfilter->mesh()->vertices(), fallen);
  EXPECT_EQ(game->nowValue, 1);

  // A saw cuts a groove where it meets the top; a part of no hits falls at the first one, undented.
  BreakItem* top = nullptr;
  BreakItem* glass = nullptr;
  for (auto& item : game->itemList) {
    if (item->gameObject()->name() == "top1_2") top = item.Get();
    if (item->gameObject()->name() == "top2_1") glass = item.Get();
  }
  ASSERT_TRUE(top && glass);
  const std::vector<engine::Vector3> whole = top->meshfilter->mesh()->vertices();
  const engine::Vector3 cut(0.1f, 0.125f, 0.3f);
  top->OnMeshForce(top->transform()->TransformPoint(cut));
  const std::vector<engine::Vector3> cutMesh = top->meshfilter->mesh()->vertices();
  for (size_t i = 0; i < whole.size(); ++i) {
    const bool inGroove = std::fabs(whole[i].y - cut.y) < 0.1f && std::fabs(whole[i].z - cut.z) < 0.1f;
    EXPECT_NEAR(cutMesh[i].y, whole[i].y - (inGroove ? 0.1f : 0), 1e-4f);
  }
  glass->HitMax = 0;
  const std::vector<engine::Vector3> pane = glass->meshfilter->mesh()->vertices();
  glass->OnMeshComPress(glass->transform()->position(), true);
  EXPECT_TRUE(glass->IsDrop);
  EXPECT_EQ(glass->meshfilter->mesh()->vertices(), pane);
  EXPECT_EQ(game->nowValue, 2);
}

}  // namespace
