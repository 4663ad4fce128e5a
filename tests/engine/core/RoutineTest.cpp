/*
 * Drives coroutines owned by a component through an engine stepped by hand, and checks on which
 * frame each wait lets them go on. Runner's log entries carry the frame number, so order and
 * timing can be compared as text. Other tests cover how a routine ends or never begins: its owner
 * is destroyed or switched off, its handle is stopped, or it is started on an inactive object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

class Runner : public Component {
 public:
  std::vector<std::string> log;
  bool flag = false;

  Routine Waits() {
    log.push_back("start@" + std::to_string(Time::frameCount()));
    co_await Wait(0.5f);
    log.push_back("half@" + std::to_string(Time::frameCount()));
    co_await WaitFrames(2);
    log.push_back("frames@" + std::to_string(Time::frameCount()));
    co_await WaitUntil([this] { return flag; });
    log.push_back("flag@" + std::to_string(Time::frameCount()));
    co_await Inner();
    log.push_back("end@" + std::to_string(Time::frameCount()));
  }
  Routine Inner() {
    log.push_back("inner@" + std::to_string(Time::frameCount()));
    co_await NextFrame();
    log.push_back("innerEnd@" + std::to_string(Time::frameCount()));
  }
  Routine Forever(int* ticks) {
    for (;;) {
      ++*ticks;
      co_await NextFrame();
    }
  }
  Routine Realtime() {
    co_await WaitRealtime(1.0f);
    log.push_back("real@" + std::to_string(Time::frameCount()));
  }
};

// Members are built in declaration order, so the engine comes up before the object and the object
// before its component.
struct RoutineTest : ::testing::Test {
  Engine engine;
  GameObject* go = GameObject::Create("r");
  Runner* r = go->AddComponent<Runner>();
};

TEST_F(RoutineTest, WaitsResumeOnTheRightFrames) {
  r->StartRoutine(r->Waits());
  EXPECT_TRUE(r->log.empty());  // never run inside the call that started it
  engine.RunFrames(40);
  // The routine has been at WaitUntil since frame 33, so frame 41 is the first to find the flag
  // set.
  r->flag = true;
  engine.RunFrames(5);
  // Frame 1 starts; 0.5 s at 1/60 is 30 frames later; two frames; the flag is seen at frame 41.
  EXPECT_EQ(r->log, (std::vector<std::string>{"start@1", "half@31", "frames@33", "flag@41", "inner@41",
                                              "innerEnd@42", "end@42"}));
}

TEST_F(RoutineTest, DestroyedOrDeactivatedOwnerEndsItsRoutines) {
  int ticks = 0;
  r->StartRoutine(r->Forever(&ticks));
  engine.RunFrames(3);
  EXPECT_EQ(ticks, 3);
  go->SetActive(false);
  engine.RunFrames(3);
  go->SetActive(true);
  engine.RunFrames(3);
  EXPECT_EQ(ticks, 3);  // deactivation ended it for good
  r->StartRoutine(r->Forever(&ticks));
  engine.Step();
  EXPECT_EQ(ticks, 4);
  Object::Destroy(go);
  engine.RunFrames(3);
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, StopByHandleAndInvoke) {
  int ticks = 0;
  RoutineHandle h = r->StartRoutine(r->Forever(&ticks));
  engine.RunFrames(2);
  r->StopRoutine(h);
  engine.RunFrames(2);
  EXPECT_EQ(ticks, 2);
  int calls = 0;
  r->Invoke(0.1f, [&] { ++calls; }, 0.1f);
  // Due at 0.1, 0.2, 0.3, 0.4 and 0.5 s; a sixth call would come at 0.6, past the end of the run.
  engine.RunSeconds(0.55f);
  EXPECT_EQ(calls, 5);
}

TEST_F(RoutineTest, ScaledWaitsFollowTimeScaleAndRealtimeWaitsDoNot) {
  Time::SetTimeScale(0);
  r->StartRoutine(r->Waits());
  r->StartRoutine(r->Realtime());
  engine.RunFrames(90);
  // With scaled time frozen, Waits stays at its first wait, while one second of real time is over
  // 60 frames after the start on frame 1.
  EXPECT_EQ(r->log, (std::vector<std::string>{"start@1", "real@61"}));
  // The scale is set through a static call, so it is put back for the tests that follow.
  Time::SetTimeScale(1);
}

TEST_F(RoutineTest, RoutineStartedOnInactiveObjectIsRefused) {
  go->SetActive(false);
  EXPECT_FALSE(r->StartRoutine(r->Inner()));
  engine.Step();
  EXPECT_TRUE(r->log.empty());
}

}  // namespace
