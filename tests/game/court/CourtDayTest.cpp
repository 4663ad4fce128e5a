#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../breakcar/StandAloneDay.h"
#include "engine/animation/Animator.h"
#include "game/core/Common.h"
#include "game/level/scene/Peaple.h"
#include "game/level/scene/Role.h"
#include "game/minigames/court/CourtGame.h"
#include "game/minigames/court/CourtGameUI.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

Map_CourtGameItem Answer(int key, int c1, int c2 = 0, int talk = 0, int time = 0, bool letGo = false) {
  return {key, c1, c2, talk, time, letGo};
}

// Court A: the officer's line, the defendant's denial, then two pairs to a verdict.
const std::vector<Map_CourtGameItem> TreeA = {
    Answer(151003, 151004, 151006),           Answer(151007, 0, 0, 0, 0, true),
    Answer(151004, 151016, 151013, 151005, 3), Answer(151006, 151016, 151013, 151005, 3),
    Answer(151016, 1),                         Answer(151013, 0, 0, 0, 0, true)};

class CourtDay : public StandAloneDay {
 protected:
  // The court day as the entry panel starts it.
  CourtGame* Start(std::vector<Map_CourtGameItem> tree, bool withDriver = true, int officers = 3) {
    Map* level = MakeLevel(1012);
    level->CourtGamePoliceTalkKey = 151001;
    level->CourtGamePoliceTalkTime = 3;
    level->CourtGameDriverTalkKey = 151002;
    level->CourtGameDriverTalkTime = 2;
    level->CourtGameList = std::move(tree);
    if (withDriver) {
      GameObject* d = GameObject::Create("defendant");
      d->transform()->SetParent(level->transform(), false);
      d->SetActive(false);
      level->CourtGameDriver = d->AddComponent<Peaple>();
    }
    // The day's level is up (its officer loaded) when the entry panel is tapped.
    EnterByPanel("CourtGameMask", [this] { mark = Pub().AnalyticsMark(); });
    CourtGame* court = CourtGame::Inst.Get();
    if (court && officers < 3) court->manPolice.resize(static_cast<size_t>(officers));
    Eng().Step();
    return court;
  }
  CourtGameUI* UI() { return CourtGameUI::Inst.Get(); }
  std::string Bubble() { return UI() && Shown(UI()->vqBubble()) ? TextOf(UI()->vqBubbleText()) : "<none>"; }
  // The answers on show, by button: "green:<text>" or "red:<text>", empty when hidden.
  std::string ButtonShows(int n) {
    GameObject* green = n == 1 ? UI()->vqchooseGreen1() : UI()->vqchooseGreen2();
    GameObject* red = n == 1 ? UI()->vqchooseRed1() : UI()->vqchooseRed2();
    GameObject* label = n == 1 ? UI()->vqchoose1Text() : UI()->vqchoose2Text();
    if (!Shown(label)) return "";
    return std::string(Shown(green) ? "green:" : Shown(red) ? "red:" : "none:") + TextOf(label);
  }
  static std::string T(int key) { return Common::GetString(key); }
  // Taps the button that shows the answer `key`, as a finger would.
  void Choose(int key) {
    for (int n : {1, 2})
      if (ButtonShows(n).ends_with(":" + T(key))) {
        const std::string colour = ButtonShows(n).substr(0, ButtonShows(n).find(':'));
        const std::string node = std::string("choose") + (colour == "green" ? "Green" : "Red") + std::to_string(n);
        ASSERT_TRUE(engine::AutomationDriver::IsOk(Driver().Tap("Canvas/CourtGameUI/" + node))) << node;
        return;
      }
    FAIL() << "no button shows " << key << " (" << ButtonShows(1) << " | " << ButtonShows(2) << ")";
  }

  std::uint64_t mark = 0;
};

TEST_F(CourtDay, TheOpeningShowsTheOfficersLineThenTheCourtAndTheFirstPair) {
  CourtGame* court = Start(TreeA);
  ASSERT_TRUE(court && UI());
  EXPECT_EQ(Steps(mark), std::vector<std::string>{"CourtGameStart"});
  // Everyone in place at once: the camera on the officer, the officer at its stand, the defendant in the dock.
  EXPECT_LT(glm::length(CameraManager::Inst->transform()->position() - court->policeCameraPos->position()), 1e-3f);
  EXPECT_LT(glm::length(Role::Inst->transform()->position() - court->police->position()), 1e-3f);
  Peaple* defendant = Peaple::Driver.Get();
  ASSERT_NE(defendant, nullptr);
  EXPECT_TRUE(defendant->gameObject()->activeInHierarchy());
  EXPECT_LT(glm::length(defendant->transform()->position() - court->driver->position()), 1e-3f);
  EXPECT_EQ(Bubble(), "<none>");

  Wait(0.55);
  EXPECT_EQ(Bubble(), T(151001));
  Wait(2.9);  // the line is up for its full 3 s before the camera turns to the court
  EXPECT_LT(glm::length(CameraManager::Inst->transform()->position() - court->policeCameraPos->position()), 1e-3f);
  EXPECT_EQ(ButtonShows(1), "");
  Wait(0.7);
  EXPECT_LT(glm::length(CameraManager::Inst->transform()->position() - court->cameraPos->position()), 1e-3f);
  EXPECT_EQ(ButtonShows(1), "green:" + T(151003));
  EXPECT_EQ(ButtonShows(2), "red:" + T(151007));
  EXPECT_EQ(Bubble(), T(151002));
  Wait(2.1);
  EXPECT_EQ(Bubble(), "<none>");
}

// Every way through court A: the pairs that follow, the replies, and the verdict's feedback,
// money, ending and result.
TEST_F(CourtDay, EveryBranchOfATreeEndsInItsVerdictAndAWin) {
  struct Branch {
    std::vector<int> answers;
    bool right;
    bool letGo;
  };
  const Branch branches[] = {
      {{151007}, false, true},
      {{151003, 151004, 151016}, true, false},
      {{151003, 151004, 151013}, false, true},
      {{151003, 151006, 151016}, true, false},
      {{151003, 151006, 151013}, false, true},
  };
  for (const Branch& b : branches) {
    SCOPED_TRACE(b.answers.back());
    Begin();
    CourtGame* court = Start(TreeA);
    Wait(4.2);
    for (size_t i = 0; i + 1 < b.answers.size(); ++i) {
      Choose(b.answers[i]);
      EXPECT_EQ(ButtonShows(1), "") << "both buttons go at the tap";
      EXPECT_EQ(ButtonShows(2), "");
      if (b.answers[i] != 151003) { EXPECT_EQ(Bubble(), T(151005)) << "the defendant's reply"; }
      Wait(1.05);
    }
    if (b.answers.size() == 3) {
      EXPECT_EQ(ButtonShows(1), "green:" + T(151016));
      EXPECT_EQ(ButtonShows(2), "red:" + T(151013));
    } else if (b.answers.size() == 2) {
      EXPECT_EQ(ButtonShows(1), "green:" + T(151004));
      EXPECT_EQ(ButtonShows(2), "green:" + T(151006));
    }
    Peaple* defendant = Peaple::Driver.Get();
    const Vector3 dockPos = defendant->transform()->localPosition();
    const int startMoney = Map::GetMoney();
    Choose(b.answers.back());
    EXPECT_EQ(Shown(UI()->vqright()), b.right);
    EXPECT_EQ(Shown(UI()->vqwrong()), !b.right);
    EXPECT_EQ(Map::GetMoney() - startMoney, b.right ? 0 : -100);
    Wait(0.5);
    // The gavel comes down, then back up.
    EXPECT_LT(engine::math::DeltaAngle(0, court->chuizi->eulerAngles().x), -60);
    if (b.letGo) {
      EXPECT_EQ(defendant->NowState(), Peaple::State::victory);
      Wait(1.0);
      EXPECT_EQ(defendant->NowState(), Peaple::State::walk);
      Wait(1.4);
      EXPECT_FALSE(ResultWon()) << "the release opens the result after 3 s";
      EXPECT_NEAR(defendant->transform()->localPosition().x - dockPos.x, -2.5f, 0.01f);
      Wait(0.2);
    } else {
      Wait(0.7);
      // Three officers on the defendant: the first knocks it down, the third lies across it.
      EXPECT_NEAR(engine::math::DeltaAngle(defendant->transform()->localEulerAngles().z, -90), 0, 0.5f);
      EXPECT_NEAR(defendant->transform()->localPosition().y - dockPos.y, -2, 0.01f);
      for (int i = 0; i < 2; ++i)
        EXPECT_EQ(court->manPolice[static_cast<size_t>(i)]->NowState(), Peaple::State::PutDown);
      Peaple* third = court->manPolice[2].Get();
      EXPECT_EQ(third->NowState(), Peaple::State::PutDown2);
      EXPECT_LT(engine::math::Angle(third->transform()->rotation(), engine::math::FromEuler({200, 0, 100})), 0.5f);
      EXPECT_NEAR(third->transform()->position().y, court->putDownPos3_2->position().y, 1e-3f);
      EXPECT_NEAR(engine::math::DeltaAngle(0, court->chuizi->eulerAngles().x), 0, 0.5f);
      Wait(0.75);
      EXPECT_FALSE(ResultWon()) << "the arrest opens the result after 2 s";
      Wait(0.1);
    }
    EXPECT_TRUE(ResultWon());
    EXPECT_EQ(UI(), nullptr);
    EXPECT_EQ(Steps(mark), (std::vector<std::string>{"CourtGameStart", "CourtGameEnd"}));
  }
}

TEST_F(CourtDay, ANewLineReplacesTheOneUpAndItsFinishNeverRuns) {
  Start(TreeA);
  int finished = 0;
  CourtGameUI::ShowTalk(CourtGame::GetDriverTalkPos(), 151012, 1, [&finished] { ++finished; });
  Wait(0.5);
  CourtGameUI::ShowTalk(CourtGame::GetDriverTalkPos(), 151015, 1, nullptr);
  EXPECT_EQ(Bubble(), T(151015));
  Wait(1.1);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(Bubble(), "<none>");
}

// Data the court cannot play ends the day with the release instead of breaking or waiting.
TEST_F(CourtDay, UnplayableDataLetsTheDefendantGoAndStillWins) {
  struct Case {
    const char* what;
    std::vector<Map_CourtGameItem> tree;
    bool driver;
    int officers;
    std::vector<int> answers;  // chosen before the court gives up
    const char* log;
  };
  const Case cases[] = {
      {"one answer", {Answer(151003, 1)}, true, 3, {}, "the first pair needs two"},
      {"no defendant", TreeA, false, 3, {}, "no defendant"},
      {"two officers", TreeA, true, 2, {151003, 151004, 151016}, "2 arresting officers"},
      {"a dead end", {Answer(151003, 151090, 151091), Answer(151007, 0)}, true, 3, {151003}, "neither of which"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Begin();
    engine::LogCapture log;
    Start(c.tree, c.driver, c.officers);
    Wait(c.answers.empty() ? 0.6 : 4.2);
    for (int key : c.answers) {
      Choose(key);
      Wait(1.05);
    }
    EXPECT_TRUE(log.Contains(c.log));
    Wait(3.0);
    EXPECT_TRUE(ResultWon());
    EXPECT_EQ(UI(), nullptr);
  }
}

// Each court day of the level plan, loaded from its shipped map and entered by the panel, puts
// its own defendant in the dock and is won down its tree's right path.
TEST_F(CourtDay, TheShippedCourtDaysArePlayedFromTheEntryPanelToTheRightVerdict) {
  struct Case {
    int level;
    bool girl;
    std::vector<int> rightPath;
    bool letGo;
  };
  const Case cases[] = {
      {1012, false, {151003, 151004, 151016}, false},  // tree A
      {1024, true, {151010, 151014, 151016}, false},   // tree B
      {1036, false, {151003, 151006, 151007}, true},   // tree C: he only drove for money
      {1078, true, {151011, 151014, 151016}, false},   // map 47: tree B, another woman
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Begin();
    engine::LogCapture log;
    Map* level = LoadShippedDay(c.level);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(Map::IsCourtGame());
    EXPECT_EQ(Map::GetMoney(), 200);
    Peaple* waiting = Map::GetCourtGameDriver();
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->gameObject()->activeInHierarchy()) << "the defendant waits out of sight";
    EnterByPanel("CourtGameMask", [this] { mark = Pub().AnalyticsMark(); });
    Eng().Step();
    CourtGame* court = CourtGame::Inst.Get();
    ASSERT_NE(court, nullptr);
    ASSERT_EQ(Peaple::Driver.Get(), waiting);
    EXPECT_EQ(waiting->IsGirl, c.girl);
    EXPECT_LT(glm::length(waiting->transform()->position() - court->driver->position()), 1e-3f);
    Wait(4.2);
    for (size_t i = 0; i < c.rightPath.size(); ++i) {
      Choose(c.rightPath[i]);
      if (i + 1 < c.rightPath.size()) Wait(1.05);
    }
    EXPECT_TRUE(Shown(UI()->vqright()));
    Wait(c.letGo ? 3.1 : 2.1);
    EXPECT_TRUE(ResultWon());
    EXPECT_EQ(Steps(mark), (std::vector<std::string>{"CourtGameStart", "CourtGameEnd"}));
    for (const engine::LogEntry& e : log.Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
  }
}

TEST_F(CourtDay, TheContentCheckRefusesTreesTheCourtCannotPlay) {
  EXPECT_EQ(CourtGame::CheakCourtData(TreeA, true), "");
  EXPECT_NE(CourtGame::CheakCourtData(TreeA, false), "");
  EXPECT_NE(CourtGame::CheakCourtData({Answer(151003, 1)}, true), "");
  // One key of a continuing answer may be missing (its button stays hidden), not both.
  EXPECT_EQ(CourtGame::CheakCourtData({Answer(151003, 151004, 151090), Answer(151004, 1)}, true), "");
  EXPECT_NE(CourtGame::CheakCourtData({Answer(151003, 151090, 151091), Answer(151004, 1)}, true), "");
  // A negative choose1 continues too.
  EXPECT_NE(CourtGame::CheakCourtData({Answer(151003, -5, -6), Answer(151004, 1)}, true), "");
  // The shipped room has its three officers.
  Start(TreeA);
  EXPECT_EQ(CourtGame::CheakRoom(*CourtGame::Inst), "");
}

}  // namespace
