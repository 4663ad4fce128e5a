// The chase days of the level plan played as a player plays them: the cars before the runner
// checked and decided by what the screen shows, the runner arrested (he shows the finger and
// flees), and the chase steered by dragging, or not at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../day/DayFixture.h"
#include "engine/core/Screen.h"
#include "game/minigames/rungame/Barrier.h"
#include "game/minigames/rungame/PosLimit.h"
#include "game/minigames/rungame/RunCar.h"
#include "game/minigames/rungame/RunGame.h"

using namespace game;
using engine::Vector2;

namespace {

class ChaseDay : public DayTest {
 protected:
  // Plays the day up to the runner's arrest; false when the day did not get there.
  // `wanted`: the day's notice names the runner (the notice's content is not in the maps yet, so
  // the day is given it here, as the plan has it).
  bool ToTheChase(int level, bool wanted = false) {
    LaunchAt(level);
    QueueTheLastCarOnly();
    if (wanted) {
      Peaple* runner = Map::Inst->carList.back()->driver.Get();
      Map::Inst->wantedHeadId = runner->headId;
      Map::Inst->wantedIsGirl = runner->IsGirl;
    }
    if (!StartDay() || !AtTheWindow()) return false;
    if (!Map::NowCar() || !Map::NowCar()->driver || Map::NowCar()->driver->RunGameId == 0) {
      ADD_FAILURE() << "the day's last driver is no runner";
      return false;
    }
    // Whichever decision the buttons offer, he flees.
    return CheckThenDecide(mark);
  }
  // The chase has begun: both cars run.
  bool Running() {
    RunGame* g = RunGame::Inst.Get();
    return g && g->followCar && g->followCar->IsMove;
  }
  RunCar* Police() { return RunGame::Inst->followCar.Get(); }
  RunCar* Runner() { return RunGame::Inst->runAwayCar.Get(); }
  double Gap() { return Runner()->CarTail->position().z - Police()->CarHead->position().z; }
  std::vector<std::string> Chase() {
    std::vector<std::string> out;
    for (const std::string& s : Steps(mark))
      if (s.rfind("RunGame", 0) == 0) out.push_back(s);
    return out;
  }
  std::uint64_t mark = 0;
};

// Day 14's runner is caught on the first road: the police car takes the first barrier (slowed to
// 20 for its second), then the player drags it aside, past the second, and it closes on the
// runner until front meets tail; the arrest view follows and the day is won.
TEST_F(ChaseDay, DayFourteenWonBySteeringPastTheBarrier) {
  ASSERT_TRUE(ToTheChase(1014));
  EXPECT_EQ(GameManger::GetDay(), 14);
  ASSERT_TRUE(Until([this] { return RunGame::Inst != nullptr; }, 6)) << "he never fled";
  EXPECT_EQ(Chase(), std::vector<std::string>{"RunGameStart"});
  ASSERT_TRUE(Until([this] { return Running(); }, 12)) << "the chase never started";
  EXPECT_FLOAT_EQ(Runner()->ZSpeed, 30);
  const double gap = Runner()->transform()->position().z - Police()->transform()->position().z;
  EXPECT_NEAR(Police()->ZSpeed, 30 + gap / 5, 0.05);
  // Straight into the first barrier.
  ASSERT_TRUE(Until([this] { return Police()->ZSpeed == RunCar::MinZSpeed; }, 3)) << "no crash";
  const float x0 = Police()->transform()->position().x;
  // Aside, clear of the second one.
  const float w = static_cast<float>(engine::Screen::width());
  Driver().Press({w / 2, 700});
  for (int i = 1; i <= 10; ++i) Driver().Move({w / 2 - w / 40 * static_cast<float>(i), 700});
  EXPECT_NEAR(Police()->pos.x, x0 - PosLimit::GetDis() * 1.5f / 4, 1e-2);
  ASSERT_TRUE(Until([&] { return !Police()->IsMove; }, 10));
  Driver().Release({w / 2 - w / 4, 700});
  EXPECT_TRUE(RunGame::Inst->IsEnd);
  EXPECT_FALSE(Runner()->IsMove);
  // Caught at the front against the tail, not run into.
  EXPECT_LE(Gap(), RunCar::CatchGap);
  EXPECT_GT(Gap(), -0.3);
  int slowedBy = 0;
  for (Barrier* b : RunGame::Inst->gameObject()->GetComponentsInChildren<Barrier>(true)) slowedBy += b->IsTrigger;
  EXPECT_EQ(slowedBy, 1);
  ASSERT_TRUE(Until([this] { return Result() != nullptr; }, 2));
  EXPECT_TRUE(Result()->iswin);
  EXPECT_EQ(Chase(), (std::vector<std::string>{"RunGameStart", "RunGameEnd"}));
}

// Day 39's runner takes the longest road; a police car that is never steered hits all six
// barriers and the runner crosses the finish line first: the day is lost, 1 s later.
TEST_F(ChaseDay, DayThirtyNineLostAtTheDestination) {
  ASSERT_TRUE(ToTheChase(1039, true));
  ASSERT_TRUE(Until([this] { return Running(); }, 12)) << "the chase never started";
  ASSERT_TRUE(Until([this] { return RunGame::Inst->IsEnd; }, 20));
  EXPECT_TRUE(Police()->IsMove == false && Runner()->IsMove == false);
  EXPECT_GT(Gap(), 1) << "caught, not lost";
  const double ended = Now();
  ASSERT_TRUE(Until([this] { return Result() != nullptr; }, 2));
  EXPECT_NEAR(Now() - ended, 1.0, 3.0 / 60);
  EXPECT_FALSE(Result()->iswin);
  EXPECT_EQ(Chase(), (std::vector<std::string>{"RunGameStart", "RunGameEnd"}));
}

}  // namespace
