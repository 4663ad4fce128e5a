#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../breakcar/StandAloneDay.h"
#include "engine/core/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/level/scene/Car.h"
#include "game/minigames/rungame/AiPath.h"
#include "game/minigames/rungame/AiPathPos.h"
#include "game/minigames/rungame/Barrier.h"
#include "game/minigames/rungame/CarColor.h"
#include "game/minigames/rungame/Destination.h"
#include "game/minigames/rungame/PosLimit.h"
#include "game/minigames/rungame/RunCar.h"
#include "game/minigames/rungame/RunGame.h"

using namespace game;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The first chase road with the shipped police car and a shipped sedan as the runner, started
// the way the level starts it, minus the drive-in.
class Chase : public StandAloneDay {
 protected:
  // `edit` changes the chase before its first frame (waypoints, barriers).
  template <class Edit>
  void Begin(int id, Edit edit) {
    MakeLevel(1014);
    mark = Pub().AnalyticsMark();
    GameObject* chase = engine::Resources::Instantiate("Prefab/RunGame/RunGame" + std::to_string(id));
    ASSERT_NE(chase, nullptr);
    game = chase->GetComponent<RunGame>();
    edit(*chase);
    GameObject* police = engine::Resources::Instantiate("Prefab/Car/car1");
    GameObject* suspect = engine::Resources::Instantiate("Prefab/Car/sedan/sedan");
    ASSERT_TRUE(police && suspect);
    Eng().RunFrames(1);
    RunGame::Play(suspect->GetComponent<Car>(), police->GetComponent<RunCar>());
    ASSERT_TRUE(Police() && Runner());
  }
  void Begin(int id) {
    Begin(id, [](GameObject&) {});
  }
  // The road without its barriers.
  static void Clear(GameObject& chase) {
    if (engine::Transform* b = chase.transform()->Find("barriers")) engine::Object::Destroy(b->gameObject());
  }

  RunCar* Police() { return game->followCar.Get(); }
  RunCar* Runner() { return game->runAwayCar.Get(); }
  double Gap() { return Runner()->CarTail->position().z - Police()->CarHead->position().z; }
  // Runs until the chase ends; the seconds it took, or -1.
  double UntilEnd(double limit) {
    const double t0 = Now();
    while (!game->IsEnd && Now() - t0 < limit) Eng().RunFrames(1);
    return game->IsEnd ? Now() - t0 : -1;
  }
  // Runs until the result screen is up; the seconds it took, or -1.
  double UntilResult(double limit) {
    const double t0 = Now();
    while (!GameResult::Inst && Now() - t0 < limit) Eng().RunFrames(1);
    return GameResult::Inst ? Now() - t0 : -1;
  }
  double Now() { return Eng().time().time; }
  int Count(const std::string& step) {
    int n = 0;
    for (const std::string& s : Steps(mark)) n += s == step;
    return n;
  }

  RunGame* game = nullptr;
  std::uint64_t mark = 0;
};

constexpr double kFrame = 1.0 / 60;

// Without crashes the police car runs at 30 + gap/5 and closes the gap between the two cars'
// origins in 5 s, so front meets tail a little earlier; the arrest view and the win follow 1.25 s
// after the catch.
TEST_F(Chase, UnhinderedPoliceCarCatchesJustBeforeFiveSeconds) {
  Begin(1, Clear);
  const double gap = Runner()->transform()->position().z - Police()->transform()->position().z;
  EXPECT_NEAR(gap, 50, 1e-3);
  EXPECT_FLOAT_EQ(Runner()->ZSpeed, 30);
  EXPECT_FLOAT_EQ(Police()->ZSpeed, 40);
  EXPECT_EQ(Steps(mark), std::vector<std::string>{"RunGameStart"});
  const double caught = UntilEnd(8);
  const double lengths = Runner()->transform()->position().z - Runner()->CarTail->position().z +
                         Police()->CarHead->position().z - Police()->transform()->position().z;
  EXPECT_NEAR(caught, (50 - lengths) / 10, 2 * kFrame);
  EXPECT_LE(Gap(), RunCar::CatchGap);
  EXPECT_GT(Gap(), RunCar::CatchGap - 10 * kFrame - 1e-3);
  EXPECT_FALSE(Police()->IsMove);
  EXPECT_FALSE(Runner()->IsMove);
  const double result = UntilResult(3);
  EXPECT_NEAR(result, 1.25, 3 * kFrame);
  EXPECT_TRUE(ResultWon());
  EXPECT_EQ(Count("RunGameEnd"), 1);
}

// The catch is judged along z alone: side by side or lanes apart, a gap up to 0.1 is caught and
// a little more is not.
TEST_F(Chase, CatchIsJudgedOnTheGapAlongTheRoadOnly) {
  struct Case {
    float side;
    double gap;
    bool caught;
  };
  for (const Case c : {Case{0, 0.099, true}, Case{3.5f, 0.099, true}, Case{-3.5f, 0.05, true}, Case{0, 0.12, false},
                       Case{3.5f, 0.5, false}}) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " gap " << c.gap);
    Begin(1, Clear);
    Police()->ZSpeed = Runner()->ZSpeed = 0;
    Police()->NormalSpeed = Runner()->NormalSpeed = 0;
    Runner()->aiPath = nullptr;
    Runner()->target = nullptr;
    const Vector3 r = Runner()->transform()->position();
    const float headOff = Police()->CarHead->position().z - Police()->transform()->position().z;
    const float tail = Runner()->CarTail->position().z;
    Police()->pos = Vector3(r.x + c.side, r.y, static_cast<float>(tail - c.gap) - headOff);
    Police()->GetComponent<engine::Rigidbody>()->MovePosition(Police()->pos);
    Eng().RunFrames(2);
    EXPECT_EQ(game->IsEnd, c.caught);
    EXPECT_EQ(Police()->IsMove, !c.caught);
    engine::Object::Destroy(game->gameObject());
    engine::Object::Destroy(Police()->gameObject());
    engine::Object::Destroy(Runner()->gameObject());
    Eng().RunFrames(1);
  }
}

// A crash slows a car to 20 (not 20 less) for the longer of what was left and the new time; its
// body turns red 0.25 s after the crash and then alternates every 0.25 s until the slow-down
// ends, when the speed and the colour come back.
TEST_F(Chase, CrashSlowsToTwentyForTheLongerTimeAndFlashes) {
  Begin(1, Clear);
  Police()->StopMove();
  RunCar* car = Runner();
  ASSERT_FALSE(car->carColorList.empty());
  CarColor* part = car->carColorList.front().Get();
  auto red = [part] { return part->meshRenderer->material()->color() == engine::Color(1, 0, 0, 1); };
  car->Crash(1);
  EXPECT_FLOAT_EQ(car->ZSpeed, RunCar::MinZSpeed);
  EXPECT_FALSE(red());
  Eng().RunSeconds(0.2f);
  EXPECT_FALSE(red());
  Eng().RunSeconds(0.1f);
  EXPECT_TRUE(red());
  Eng().RunSeconds(0.25f);
  EXPECT_FALSE(red());
  car->Crash(0.3f);  // shorter than the 0.45 s left: changes nothing
  EXPECT_NEAR(car->minZSpeedTime, 0.45, 2 * kFrame);
  car->Crash(2);
  EXPECT_FLOAT_EQ(car->minZSpeedTime, 2);
  EXPECT_FLOAT_EQ(car->ZSpeed, RunCar::MinZSpeed);
  Eng().RunSeconds(1.9f);
  EXPECT_FLOAT_EQ(car->ZSpeed, RunCar::MinZSpeed);
  Eng().RunSeconds(0.15f);
  EXPECT_FLOAT_EQ(car->ZSpeed, 30);
  EXPECT_FLOAT_EQ(car->minZSpeedTime, 0);
  EXPECT_FALSE(red());
  EXPECT_FALSE(part->IsFlash);
}

// The drag steers the police car sideways by one and a half road widths per screen width; past
// the road's edge it stays at the limit, and a drag back moves it at once. A finger already down
// when the chase starts does not steer.
TEST_F(Chase, DragSteersWithinTheRoadLimits) {
  const float w = static_cast<float>(engine::Screen::width());
  const Vector2 at{w / 2, 600};
  Eng().input().InjectPointerDown(at);
  Begin(1, Clear);
  const float x0 = Police()->transform()->position().x;
  Eng().input().InjectPointerMove({at.x + w / 8, at.y});
  Eng().RunFrames(2);
  EXPECT_FLOAT_EQ(Police()->transform()->position().x, x0);
  Eng().input().InjectPointerUp({at.x + w / 8, at.y});
  Eng().RunFrames(1);

  const float road = PosLimit::GetDis();
  ASSERT_GT(road, 0);
  Eng().input().InjectPointerDown(at);
  Eng().RunFrames(2);
  Eng().input().InjectPointerMove({at.x + w / 16, at.y});
  Eng().RunFrames(2);
  EXPECT_NEAR(Police()->transform()->position().x, x0 + road * 1.5f / 16, 1e-3);
  Eng().input().InjectPointerMove({at.x + w, at.y});
  Eng().RunFrames(2);
  EXPECT_NEAR(Police()->transform()->position().x, PosLimit::Inst->rightLimit, 1e-3);
  Eng().input().InjectPointerMove({at.x + w - w / 16, at.y});
  Eng().RunFrames(2);
  EXPECT_NEAR(Police()->transform()->position().x, PosLimit::Inst->rightLimit - road * 1.5f / 16, 1e-3);
  Eng().input().InjectPointerUp({at.x + w - w / 16, at.y});
  Eng().RunFrames(1);
}

// A waypoint level with the car or behind it is passed over: the car neither divides by the zero
// distance nor snaps back; it heads for the next waypoint ahead and reaches its x at its z.
TEST_F(Chase, WaypointsNotAheadAreSkipped) {
  Begin(1, [](GameObject& chase) {
    Clear(chase);
    engine::Transform* path = chase.transform()->Find("aiPath");
    for (int i = path->childCount() - 1; i >= 1; --i) engine::Object::Destroy(path->GetChild(i)->gameObject());
    const float z0 = path->GetChild(0)->localPosition().z;
    int n = 0;
    for (Vector3 p : {Vector3(-2, 0, z0), Vector3(1, 0, z0 - 5), Vector3(-2.6f, 0, z0 + 30)}) {
      GameObject* w = GameObject::Create("extra" + std::to_string(++n));
      w->transform()->SetParent(path, false);
      w->transform()->SetLocalPosition(p);
      w->AddComponent<AiPathPos>();
    }
  });
  RunCar* car = Runner();
  const float z0 = car->transform()->position().z;
  const float x0 = car->transform()->position().x;
  engine::Transform* ahead = game->aiPath->poslist.back()->transform();
  float lastZ = z0;
  bool reached = false;
  for (int f = 0; f < 90 && !reached; ++f) {
    Eng().RunFrames(1);
    const Vector3 p = car->transform()->position();
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(car->XSpeed));
    EXPECT_GE(p.z, lastZ);
    lastZ = p.z;
    reached = p.z >= ahead->position().z;
    // On course for the waypoint (the frame that takes it does not move sideways yet).
    if (!reached) {
      EXPECT_NEAR(p.x - x0, (ahead->position().x - x0) * (p.z - z0) / (ahead->position().z - z0),
                  std::abs(car->XSpeed) * kFrame + 1e-3);
    }
  }
  ASSERT_TRUE(reached);
  EXPECT_NEAR(car->transform()->position().x, ahead->position().x, 1e-3);
  // After the last waypoint it keeps its lane.
  Eng().RunFrames(10);
  EXPECT_FLOAT_EQ(car->XSpeed, 0);
  EXPECT_NEAR(car->transform()->position().x, ahead->position().x, 1e-3);
}

// The chase ends once: a destination reached in the step of the catch (or a catch after the
// loss) opens no second result screen and sends no second end.
TEST_F(Chase, ChaseEndsExactlyOnce) {
  for (const bool catchFirst : {true, false}) {
    SCOPED_TRACE(catchFirst ? "catch, then the destination" : "the destination, then the catch");
    Begin(1, Clear);
    if (catchFirst) {
      RunGame::Caught();
      RunGame::StopCar();
    } else {
      RunGame::StopCar();
      RunGame::Caught();
    }
    EXPECT_NE(UntilResult(3), -1);
    EXPECT_EQ(ResultWon(), catchFirst);
    Eng().RunSeconds(2);
    EXPECT_EQ(Count("RunGameEnd"), 1);
    EXPECT_FALSE(Police()->IsMove);
    EXPECT_FALSE(Runner()->IsMove);
    GameResult::Close();
    engine::Object::Destroy(game->gameObject());
    engine::Object::Destroy(Police()->gameObject());
    engine::Object::Destroy(Runner()->gameObject());
    Eng().RunFrames(1);
  }
}

// On the longest road a police car that is never steered hits every barrier (the first crash
// into each one slows it), so the runner reaches the finish line first: the chase is lost and
// the result opens 1 s later.
TEST_F(Chase, UnsteeredPoliceCarHitsEveryBarrierAndLoses) {
  Begin(3);
  std::vector<Barrier*> barriers;
  for (Barrier* b : game->gameObject()->GetComponentsInChildren<Barrier>(true)) barriers.push_back(b);
  ASSERT_EQ(barriers.size(), 6u);
  double slowed = 0;
  const double t0 = Now();
  while (!game->IsEnd && Now() - t0 < 20) {
    Eng().RunFrames(1);
    if (Police()->ZSpeed == RunCar::MinZSpeed) slowed += kFrame;
    EXPECT_NE(Runner()->ZSpeed, RunCar::MinZSpeed);
  }
  ASSERT_TRUE(game->IsEnd);
  for (Barrier* b : barriers) EXPECT_TRUE(b->IsTrigger);
  EXPECT_NEAR(slowed, 6.0, 0.2);
  EXPECT_GT(Gap(), 1);
  const double result = UntilResult(2);
  EXPECT_NEAR(result, 1.0, 2 * kFrame);
  EXPECT_FALSE(ResultWon());
  EXPECT_EQ(Count("RunGameEnd"), 1);
}

}  // namespace
