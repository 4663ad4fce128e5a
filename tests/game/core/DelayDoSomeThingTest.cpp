/*
 * Checks delayed callbacks, delayed results and timed hiding by advancing the engine with
 * RunSeconds and then looking at counters and active flags. The DelayTest constructor puts the
 * runner component into the scene, and the static calls depend on it: without a runner DoThing
 * returns an empty handle and its callback never runs.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/DelayHide.h"
#include "game/progression/GameResult.h"

using namespace game;

namespace {

class DelayTest : public GameFixture {
 protected:
  DelayTest() { engine::GameObject::Create("DelayDoSomeThing")->AddComponent<DelayDoSomeThing>(); }
};

TEST_F(DelayTest, CallsLaterNeverInsideAndStopsByHandle) {
  int calls = 0;
  auto h = DelayDoSomeThing::DoThing(0.5f, [&] { ++calls; });
  EXPECT_TRUE(h);
  EXPECT_EQ(calls, 0);
  // The two runs bracket the 0.5 s delay: nothing at 0.49 s, one call by 0.54 s.
  Eng().RunSeconds(0.49f);
  EXPECT_EQ(calls, 0);
  Eng().RunSeconds(0.05f);
  EXPECT_EQ(calls, 1);
  DelayDoSomeThing::StopDoThing(h);  // already done: nothing changes
  auto stopped = DelayDoSomeThing::DoThing(0.5f, [&] { ++calls; });
  DelayDoSomeThing::StopDoThing(stopped);
  EXPECT_TRUE(DelayDoSomeThing::DoThing(0.1f, nullptr));  // a pure wait
  Eng().RunSeconds(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayTest, RequesterGoneDropsTheCall) {
  int calls = 0;
  engine::GameObject* car = engine::GameObject::Create("car");
  // The third argument ties this call to the car, which is destroyed before the 0.5 s are over.
  // The call below has no requester, so it alone raises the counter to 1.
  DelayDoSomeThing::DoThing(0.5f, [&] { ++calls; }, engine::Handle<engine::Object>(car));
  DelayDoSomeThing::DoThing(0.5f, [&] { ++calls; });
  engine::Object::Destroy(car);
  Eng().RunSeconds(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayTest, DelayedResultKeepsTheFirstVerdict) {
  DelayDoSomeThing::ShowGameResult(true, 1);
  int after = 0;
  // This loss is due at 2 s, after the win at 1 s has set the verdict. The verdict stays a win,
  // yet the callback still runs once.
  DelayDoSomeThing::ShowGameResult(false, 2, [&] { ++after; });
  Eng().RunSeconds(1.05f);
  ASSERT_TRUE(GameResult::Inst);
  EXPECT_TRUE(GameResult::Inst->iswin);
  Eng().RunSeconds(1.05f);
  EXPECT_TRUE(GameResult::Inst->iswin);
  EXPECT_EQ(after, 1);
}

TEST_F(DelayTest, NoRunnerNoCallsAndNoResult) {
  engine::Object::Destroy(DelayDoSomeThing::Inst.Get());
  int calls = 0;
  EXPECT_FALSE(DelayDoSomeThing::DoThing(0.1f, [&] { ++calls; }));
  DelayDoSomeThing::ShowGameResult(true, 0.1f, [&] { ++calls; });
  Eng().RunSeconds(1);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(GameResult::Inst);
}

TEST_F(DelayTest, RunnerDeactivatedEndsPendingCalls) {
  int calls = 0;
  DelayDoSomeThing::DoThing(0.5f, [&] { ++calls; });
  DelayDoSomeThing::Inst->gameObject()->SetActive(false);
  Eng().RunSeconds(1);
  EXPECT_EQ(calls, 0);
}

TEST_F(DelayTest, DelayHideRestartsItsWaitOnEachActivation) {
  engine::GameObject* badge = engine::GameObject::Create("badge");
  badge->AddComponent<DelayHide>()->time = 0.5f;
  Eng().RunSeconds(0.2f);
  badge->SetActive(false);
  badge->SetActive(true);
  // By now 0.65 s have passed since the start but only 0.45 s since the reactivation, so the badge
  // is still visible. Another 0.1 s makes 0.55 s and hides it.
  Eng().RunSeconds(0.45f);
  EXPECT_TRUE(badge->activeSelf());
  Eng().RunSeconds(0.1f);
  EXPECT_FALSE(badge->activeSelf());
}

}  // namespace
