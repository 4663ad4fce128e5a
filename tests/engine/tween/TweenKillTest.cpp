// Kills by handle, id and target; replacing moves; callbacks that kill; dead targets; stale handles.
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace tween_test {
namespace {

using KillTest = TweenTest;

// The plain Kill stops the tween where it stands. Half a second is 30 frames, so the linear move
// from 0 to 10 has reached about 5, and that value has to stay.
TEST_F(KillTest, KillMidFlightLeavesTheValueAndSkipsComplete) {
  Transform* t = MakeObject();
  int completes = 0, kills = 0;
  Tween tw = Tweens::MoveX(t, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  RunSeconds(0.5f);
  tw.Kill();
  const float x = t->position().x;
  EXPECT_NEAR(x, 5, 1e-2f);
  // One second is twice what the move had left, so a tween that was still stepping would have
  // reached 10 and run its completion by now.
  RunSeconds(1);
  EXPECT_FLOAT_EQ(t->position().x, x);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(tw.IsActive());
  tw.Kill(true);  // a dead handle does nothing
  EXPECT_EQ(completes, 0);
}

TEST_F(KillTest, KillWithCompleteJumpsToTheEndAndRunsCompleteOnce) {
  Transform* t = MakeObject();
  int completes = 0;
  Tweens::MoveX(t, 10, 1).SetLoops(3, LoopType::Yoyo).SetId("door").OnComplete([&] { ++completes; });
  // Still inside the first of three legs, so the completing kill has to skip the rest of this leg
  // and two whole legs. The legs run 0 to 10, 10 to 0 and 0 to 10.
  RunSeconds(0.3f);
  EXPECT_EQ(Tweens::Kill("door", true), 1);
  EXPECT_FLOAT_EQ(t->position().x, 10) << "three legs end at the far end";
  EXPECT_EQ(completes, 1);
  // As long as the whole three-leg tween, so one that survived the kill would complete a second
  // time here.
  RunSeconds(3);
  EXPECT_EQ(completes, 1);
}

// One Kill argument is matched against both the id and the target of a tween, and the return value
// is the number of tweens ended.
TEST_F(KillTest, KillFindsTweensByIdTextNumberOrTarget) {
  Transform* cam = MakeObject("cam");
  Transform* other = MakeObject("other");
  Tweens::Move(cam, {1, 0, 0}, 1).SetId(cam);  // tagged and targeted
  Tweens::Rotate(cam, {0, 90, 0}, 1);          // targeted only
  Tweens::Float(0, 1, 1, nullptr).SetId(cam);  // tagged only
  Tweens::Move(other, {1, 0, 0}, 1).SetId("wheel");
  Tweens::Float(0, 1, 1, nullptr).SetId("wheel");
  Tweens::Float(0, 1, 1, nullptr).SetId(7);
  Tweens::Float(0, 1, 1, nullptr).SetId("");  // "" is no id
  EXPECT_EQ(Tweens::Count(), 7);
  EXPECT_TRUE(Tweens::IsTweening(cam));
  EXPECT_TRUE(Tweens::IsTweening("wheel"));
  EXPECT_FALSE(Tweens::IsTweening(""));
  EXPECT_EQ(Tweens::Kill(""), 0) << "no id matches nothing";
  // Move, Rotate and the tagged Float make 3. Move matches by id and by target but is counted
  // once.
  EXPECT_EQ(Tweens::Kill(cam), 3);
  EXPECT_FALSE(Tweens::IsTweening(cam));
  EXPECT_EQ(Tweens::Kill("wheel"), 2);
  EXPECT_EQ(Tweens::Kill(7), 1);
  EXPECT_EQ(Tweens::Kill(8), 0);
  // 7 less 3, 2 and 1 leaves one tween that none of these kills matched. KillAll ends it below.
  EXPECT_EQ(Tweens::Count(), 1);
  // A game object stands for its transform's tweens too.
  Tweens::MoveX(other, 3, 1);
  EXPECT_TRUE(Tweens::IsTweening(other->gameObject()));
  // The earlier Move of this transform went with "wheel", so only the new MoveX is counted.
  EXPECT_EQ(Tweens::Kill(other->gameObject()), 1);
  EXPECT_EQ(Tweens::KillAll(), 1);
  EXPECT_EQ(Tweens::Count(), 0);
}

// The camera's pattern: kill the transform's tweens, then start the new move. The last move wins
// and only its finish runs.
TEST_F(KillTest, NewMoveOnTheSameIdReplacesTheRunningOne) {
  Transform* cam = MakeObject("cam");
  int firstDone = 0, secondDone = 0;
  auto fly = [&](const Vector3& to, const Vector3& angles, int& done) {
    // The kill has to come before the new tweens are made, since they carry the same id and target
    // and would be ended too. It does not ask for completion, so the old move's OnComplete is
    // skipped.
    Tweens::Kill(cam);
    Tweens::Move(cam, to, 1).SetEase(Ease::Linear).SetId(cam).OnComplete([&done] { ++done; });
    Tweens::Rotate(cam, angles, 1).SetEase(Ease::Linear).SetId(cam);
  };
  fly({10, 0, 0}, {0, 90, 0}, firstDone);
  RunSeconds(0.2f);
  fly({0, 0, 5}, {0, 270, 0}, secondDone);
  // Two, not four: both tweens of the first flight are gone at once, without waiting for a frame.
  EXPECT_EQ(Tweens::Count(), 2);
  // Past the second flight's one second, and past the 0.8 s the first flight had left, so either
  // completion would have been counted.
  RunSeconds(1.2f);
  ExpectVec(cam->position(), {0, 0, 5});
  EXPECT_NEAR(cam->eulerAngles().y, 270, 1e-2f);
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(secondDone, 1);
}

TEST_F(KillTest, DestroyedTargetEndsTheTweenSilently) {
  Transform* t = MakeObject();
  GameObject* owner = GameObject::Create("owner");
  int calls = 0;
  Tweens::MoveX(t, 10, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
  // A value tween moves no object by itself. SetTarget ties its life to one, so destroying the
  // owner ends it as well.
  Tweens::Float(0, 1, 1, [&](float) { ++calls; }).SetTarget(owner).OnKill([&] { ++calls; });
  RunSeconds(0.25f);
  const int before = calls;
  Object::Destroy(t->gameObject());
  Object::Destroy(owner);
  // Checked before another frame runs, so the count has to leave out dead targets by itself and
  // cannot rely on the next step to remove them.
  EXPECT_EQ(Tweens::Count(), 0) << "a dead target's tweens no longer count";
  EXPECT_FALSE(Tweens::IsTweening(t));
  EXPECT_EQ(Tweens::Kill(owner, true), 0);
  RunSeconds(2);
  // Not even OnKill runs for a destroyed target, unlike an explicit Kill, which does run it.
  EXPECT_EQ(calls, before);
}

TEST_F(KillTest, TargetDestroyedByItsOwnCallbackIsSafe) {
  Transform* t = MakeObject();
  int completes = 0;
  // The first update destroys the object being moved. The tween has to end there, because another
  // update would reach through t again.
  Tweens::MoveX(t, 10, 1).OnUpdate([&] { Object::Destroy(t->gameObject()); }).OnComplete([&] { ++completes; });
  RunSeconds(2);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(Tweens::Count(), 0);
}

// All these tweens share one engine and step in the same passes, so each callback changes the set
// of tweens while that set is being stepped.
TEST_F(KillTest, KillsFromInsideCallbacksAreSafe) {
  float self = 0, victim = 0;
  int selfUpdates = 0, selfCompletes = 0, victimCompletes = 0, chained = 0;
  Tween me = Tweens::Float(0, 1, 1, [&](float v) { self = v; }).SetEase(Ease::Linear);
  me.OnUpdate([&] {
    // The setter has already stored the tenth step's value when this runs, so self stays at 10/60.
    if (++selfUpdates == 10) me.Kill();
  });
  me.OnComplete([&] { ++selfCompletes; });
  // Killed by an earlier tween in the same pass, before its own step.
  Tween killer = Tweens::Float(0, 1, 0.5f, nullptr).SetLoops(-1);
  Tween target = Tweens::Float(0, 1, 1, [&](float v) { victim = v; }).SetId("victim").OnComplete([&] { ++victimCompletes; });
  killer.OnUpdate([&] {
    // In the first frame victim is still 0 here, because the target steps after the killer. The
    // target takes that one step and is killed in the next frame.
    if (victim > 0) Tweens::Kill("victim");
  });
  // A completion that kills everything and starts the next step of a chain.
  Tweens::Float(0, 1, 0.25f, nullptr).OnComplete([&] {
    // KillAll has to come first, or it would end the new tween too. It also ends the killer, whose
    // endless loops would otherwise keep the final count above 0.
    Tweens::KillAll();
    Tweens::Float(0, 1, 0.25f, nullptr).OnComplete([&] { ++chained; });
  });
  // Killed by its own setter (a slider whose change handler stops the move).
  int setterUpdates = 0;
  // Declared before it is assigned, because the setter captures this handle by reference and needs
  // it filled in by the time of the first step.
  Tween bySetter;
  bySetter = Tweens::Float(0, 1, 1, [&](float) { bySetter.Kill(); }).OnUpdate([&] { ++setterUpdates; });
  // Completed from its own update: lands once, no further steps.
  float early = 0;
  int earlyUpdates = 0, earlyCompletes = 0;
  Tween finisher = Tweens::Float(0, 1, 1, [&](float v) { early = v; }).OnComplete([&] { ++earlyCompletes; });
  finisher.OnUpdate([&] {
    // Completing runs this update once more for the landing. The test for exactly 3 keeps that
    // fourth call from completing again.
    if (++earlyUpdates == 3) finisher.Complete();
  });
  RunSeconds(1.5f);
  // A kill from the setter also cancels the OnUpdate that would have followed in the same step.
  EXPECT_EQ(setterUpdates, 0);
  EXPECT_FALSE(bySetter.IsActive());
  EXPECT_FLOAT_EQ(early, 1);
  EXPECT_EQ(earlyCompletes, 1);
  EXPECT_EQ(earlyUpdates, 4) << "three steps, then the landing's own update";
  EXPECT_EQ(selfUpdates, 10);
  EXPECT_NEAR(self, 10.0f / 60, 1e-4f);
  EXPECT_EQ(selfCompletes, 0);
  EXPECT_EQ(victimCompletes, 0);
  EXPECT_FALSE(target.IsActive());
  EXPECT_FALSE(killer.IsActive());
  EXPECT_EQ(chained, 1);
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(KillTest, CompleteCallbackCanReplaceItselfOnTheSameId) {
  Transform* finger = MakeObject("finger");
  int legs = 0;
  // A hint loop built from completions: each leg starts the next under the same id.
  std::function<void()> leg = [&] {
    ++legs;
    // Odd legs go to 1 and even legs to -1, so the fourth and last leg ends at -1. The new tween
    // takes the id while the old one is still in its completion, and finishing the old one must
    // not remove the new one.
    Tweens::LocalMoveX(finger, legs % 2 ? 1.0f : -1.0f, 0.5f).SetEase(Ease::Linear).SetId(finger).OnComplete([&] {
      if (legs < 4) leg();
    });
  };
  leg();
  // Four legs of half a second take about 2 s, so the third second would show a fifth leg.
  RunSeconds(3);
  EXPECT_EQ(legs, 4);
  EXPECT_FLOAT_EQ(finger->localPosition().x, -1);
  EXPECT_FALSE(Tweens::IsTweening(finger));
}

TEST_F(KillTest, StaleHandlesTouchNothing) {
  int firstCompletes = 0, secondCompletes = 0;
  Tween first = Tweens::Float(0, 1, 0.1f, nullptr).OnComplete([&] { ++firstCompletes; });
  RunSeconds(0.5f);  // done and freed: the next tween may reuse its slot
  Tween second = Tweens::Float(0, 1, 1, nullptr).OnComplete([&] { ++secondCompletes; });
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(first == second);
  first.Kill();
  first.Complete();
  // Setters on a dead handle can still be chained but store nothing. Had this callback been
  // attached to the second tween, firstCompletes would jump by 100.
  first.SetLoops(-1).SetDelay(5).OnComplete([&] { firstCompletes += 100; });
  EXPECT_TRUE(second.IsActive());
  RunSeconds(1);
  EXPECT_EQ(firstCompletes, 1);
  EXPECT_EQ(secondCompletes, 1);
  Tween none;
  none.Kill(true);
  EXPECT_FALSE(none.IsActive());
  EXPECT_FALSE(Tweens::Move(nullptr, {1, 1, 1}, 1).IsActive()) << "a null transform gives a null tween";
}

// Uses no fixture, because the fixture holds an engine of its own and here one engine must be gone
// before the next is made.
TEST(KillAcrossEnginesTest, HandleOfAnEarlierEngineDoesNothing) {
  Tween old;
  {
    Engine first;
    old = Tweens::Float(0, 1, 1, nullptr);
    EXPECT_TRUE(old.IsActive());
  }
  Engine second;
  int completes = 0;
  // The first tween of its engine, just as old was in the engine before, so a handle that told
  // tweens apart by position alone would confuse the two.
  Tween fresh = Tweens::Float(0, 1, 1, nullptr).OnComplete([&] { ++completes; });
  EXPECT_FALSE(old.IsActive());
  old.Kill();
  EXPECT_TRUE(fresh.IsActive());
  second.RunFrames(60);
  EXPECT_EQ(completes, 1);
}

}  // namespace
}  // namespace tween_test
