// When tweens step, start, wait, loop and finish.
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "engine/time/Time.h"

namespace tween_test {
namespace {

using TimingTest = TweenTest;

// The same tween is made before the frame, in Update and in LateUpdate. The first two are there in
// time for the frame's tween phase, the third is not.
TEST_F(TimingTest, FirstStepComesInTheTweenPhaseOfTheFrameItWasMadeIn) {
  float beforeFrame = 0, inUpdate = 0, inLateUpdate = 0;
  Tweens::Float(0, 1, 1, [&](float v) { beforeFrame = v; }).SetEase(Ease::Linear);
  const int update = engine.AddHook(FramePhase::Update, [&] {
    Tweens::Float(0, 1, 1, [&](float v) { inUpdate = v; }).SetEase(Ease::Linear);
  });
  const int late = engine.AddHook(FramePhase::LateUpdate, [&] {
    Tweens::Float(0, 1, 1, [&](float v) { inLateUpdate = v; }).SetEase(Ease::Linear);
  });
  RunFrames(1);
  // Each hook makes a new tween whenever it runs. Left in place, they would add more tweens
  // writing to the same variables in the second frame.
  engine.RemoveHook(update);
  engine.RemoveHook(late);
  EXPECT_NEAR(beforeFrame, 1.0f / 60, 1e-5f);
  EXPECT_NEAR(inUpdate, 1.0f / 60, 1e-5f);
  EXPECT_EQ(inLateUpdate, 0) << "made after the tween phase: waits for the next frame";
  RunFrames(1);
  EXPECT_NEAR(inLateUpdate, 1.0f / 60, 1e-5f);
}

TEST_F(TimingTest, OneSecondTakesSixtyFramesAndCompletesOnce) {
  int completes = 0, updates = 0;
  float value = 0;
  Tween tw = Tweens::Float(0, 10, 1, [&](float v) { value = v; })
                 .OnUpdate([&] { ++updates; })
                 .OnComplete([&] { ++completes; });
  // One frame short of the end. Sixty steps of 1/60 s must finish on the sixtieth, neither earlier
  // nor a frame late through rounding of the summed time.
  RunFrames(59);
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(tw.IsActive());
  RunFrames(1);
  EXPECT_EQ(completes, 1);
  // The landing step counts as an ordinary update, so there is no sixty-first.
  EXPECT_EQ(updates, 60);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_FALSE(tw.IsActive());
  EXPECT_EQ(Tweens::Count(), 0) << "removed when complete";
  RunFrames(10);
  EXPECT_EQ(completes, 1);
}

TEST_F(TimingTest, ZeroTimeLandsInTheSameFramesTweenPhaseOrAtOnceWithComplete) {
  Transform* a = MakeObject("a");
  Transform* b = MakeObject("b");
  int aDone = 0, bDone = 0;
  bool aPlacedByLateUpdate = false;
  const int update = engine.AddHook(FramePhase::Update, [&] {
    // The condition starts the move only while no tween is alive and none has completed.
    if (Tweens::Count() == 0 && aDone == 0) Tweens::Move(a, {1, 2, 3}, 0).OnComplete([&] { ++aDone; });
  });
  // LateUpdate comes after the tween phase, so seeing the final position here proves that the move
  // landed within the frame that made it.
  const int late = engine.AddHook(FramePhase::LateUpdate, [&] { aPlacedByLateUpdate = a->position() == Vector3(1, 2, 3); });
  RunFrames(1);
  engine.RemoveHook(update);
  engine.RemoveHook(late);
  EXPECT_TRUE(aPlacedByLateUpdate);
  EXPECT_EQ(aDone, 1);

  // The camera's "time 0 places it and calls finish before returning".
  Tweens::Move(b, {4, 5, 6}, 0).OnComplete([&] { ++bDone; }).Complete();
  // No frame has run since Complete, so both the position and the callback come from that call
  // itself.
  ExpectVec(b->position(), {4, 5, 6});
  EXPECT_EQ(bDone, 1);
  // Extra frames show that a tween completed by hand is not landed again by the next tween phase.
  RunFrames(2);
  EXPECT_EQ(bDone, 1);
}

TEST_F(TimingTest, DelayWaitsThenReadsTheStartValue) {
  Transform* t = MakeObject("t", {0, 0, 0});
  int starts = 0, done = 0;
  Tweens::MoveX(t, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; }).OnComplete([&] { ++done; });
  RunSeconds(0.25f);
  EXPECT_EQ(t->position().x, 0) << "nothing moves during the delay";
  t->SetPosition({4, 0, 0});  // moved by someone else before the tween starts
  RunSeconds(0.25f);
  EXPECT_EQ(starts, 1);
  // The thirtieth frame uses up the delay with nothing left over. The tween starts there, reads 4
  // as its start and has not yet moved away from it.
  EXPECT_NEAR(t->position().x, 4, 1e-3f);
  RunSeconds(0.5f);
  EXPECT_NEAR(t->position().x, 7, 1e-2f) << "from 4 to 10, half way";
  RunSeconds(0.5f);
  EXPECT_EQ(done, 1) << "delay plus duration";
  EXPECT_FLOAT_EQ(t->position().x, 10);
}

// A negative delay counts as none and does not put the tween ahead: starting 2 s in would have
// given 1 after the first frame.
TEST_F(TimingTest, NoDelayForZeroOrNegative) {
  float zero = 0, negative = 0;
  Tweens::Float(0, 1, 1, [&](float v) { zero = v; }).SetEase(Ease::Linear).SetDelay(0);
  Tweens::Float(0, 1, 1, [&](float v) { negative = v; }).SetEase(Ease::Linear).SetDelay(-2);
  RunFrames(1);
  EXPECT_NEAR(zero, 1.0f / 60, 1e-5f);
  EXPECT_NEAR(negative, 1.0f / 60, 1e-5f);
}

TEST_F(TimingTest, UnscaledRunsUnderTimeScaleZeroScaledFreezes) {
  float scaled = 0, unscaled = 0, delayedScaled = 0;
  bool delayedStarted = false;
  Tweens::Float(0, 1, 1, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
  Tweens::Float(0, 1, 1, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUnscaled();
  Tweens::Float(0, 1, 1, [&](float v) { delayedScaled = v; }).SetDelay(0.1f).OnStart([&] { delayedStarted = true; });
  Time::SetTimeScale(0);
  RunSeconds(0.5f);
  EXPECT_EQ(scaled, 0);
  EXPECT_FALSE(delayedStarted) << "a scaled delay is frozen too";
  // The unscaled tween follows the 30 frames of real time, while the scaled ones got no time at
  // all.
  EXPECT_NEAR(unscaled, 0.5f, 1e-3f);
  Time::SetTimeScale(0.5f);
  RunSeconds(0.5f);
  // Half a second at scale 0.5 adds 0.25 s of scaled time. That covers the 0.1 s delay below and
  // leaves 0.15 s of movement. The unscaled tween adds the full 0.5 s and finishes.
  EXPECT_NEAR(scaled, 0.25f, 1e-3f);
  EXPECT_NEAR(unscaled, 1, 1e-6f);
  EXPECT_TRUE(delayedStarted);
  EXPECT_GT(delayedScaled, 0);
}

TEST_F(TimingTest, PauseHoldsAndPlayResumes) {
  float v = 0;
  Tween tw = Tweens::Float(0, 1, 1, [&](float x) { v = x; }).SetEase(Ease::Linear).SetId("p");
  RunSeconds(0.25f);
  tw.Pause();
  // A paused tween is still alive and keeps its place, it just gets no time.
  EXPECT_FALSE(tw.IsPlaying());
  EXPECT_TRUE(tw.IsActive());
  RunSeconds(0.5f);
  EXPECT_NEAR(v, 0.25f, 1e-3f);
  EXPECT_EQ(Tweens::Play("p"), 1);
  RunSeconds(0.25f);
  EXPECT_NEAR(v, 0.5f, 1e-3f);
  // The half second spent paused is not counted: 0.25 s before it and 0.25 s after.
  EXPECT_NEAR(tw.Elapsed(), 0.5f, 1e-3f);
}

// Loops --------------------------------------------------------------------------------------------

struct LoopCase {
  // Also the running time in seconds, since each loop lasts one second.
  int loops;
  LoopType type;
  // Must lie before the end of the last loop, because the remaining frames are worked out from it.
  float probeAt;     // seconds
  float probeValue;  // value there (linear, 0 -> 1, one second a loop)
  float endValue;
  // Equals loops in every case: the last loop reports its step as well as the completion.
  int stepCompletes;
};

// One fresh engine per case, so each loop count starts from frame 0.
TEST(LoopTest, LoopsRepeatYoyoAndAddUp) {
  // Yoyo at 1.25 s is a quarter into the way back, 1 - 0.25 = 0.75; at 2.25 s the third leg runs
  // forward again, giving 0.25. Incremental starts each loop where the last one ended, so 1.5 s
  // gives 1 + 0.5.
  const LoopCase cases[] = {
      {3, LoopType::Restart, 1.25f, 0.25f, 1, 3},
      {2, LoopType::Yoyo, 1.25f, 0.75f, 0, 2},  // each leg counts: back at the start
      {3, LoopType::Yoyo, 2.25f, 0.25f, 1, 3},
      {3, LoopType::Incremental, 1.5f, 1.5f, 3, 3},
      {1, LoopType::Yoyo, 0.5f, 0.5f, 1, 1},
  };
  for (const LoopCase& c : cases) {
    Engine local;
    // No case produces -1, so a tween that never calls its setter cannot pass.
    float v = -1, probe = -1;
    int steps = 0, completes = 0;
    Tweens::Float(0, 1, 1, [&](float x) { v = x; })
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    const int probeFrames = static_cast<int>(c.probeAt * 60 + 0.5f);
    local.RunFrames(probeFrames);
    probe = v;
    // Brings the total to the exact length of all loops. Two loops probed at 1.25 s run 75 frames
    // and then 45.
    local.RunFrames(c.loops * 60 - probeFrames);
    const std::string what = "loops " + std::to_string(c.loops) + " type " + std::to_string(static_cast<int>(c.type));
    EXPECT_NEAR(probe, c.probeValue, 1e-3f) << what;
    EXPECT_NEAR(v, c.endValue, 1e-4f) << what;
    EXPECT_EQ(steps, c.stepCompletes) << what;
    EXPECT_EQ(completes, 1) << what;
    local.RunFrames(30);
    EXPECT_EQ(completes, 1) << what;
  }
}

TEST_F(TimingTest, YoyoPlaysTheEaseBackwards) {
  float v = 0;
  Tweens::Float(0, 1, 1, [&](float x) { v = x; }).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
  // Easing the way back as a fresh movement would give 1 - 0.25 squared, or 0.9375, which the
  // check below tells apart.
  RunSeconds(1.25f);
  // A quarter of the way back is where the way out was at three quarters: 0.75 squared.
  EXPECT_NEAR(v, 0.5625f, 1e-3f) << "the way back retraces the way out";
}

TEST_F(TimingTest, EndlessLoopsNeverCompleteUntilAsked) {
  float v = 0;
  int completes = 0, steps = 0;
  Tween tw = Tweens::Float(0, 1, 0.5f, [&](float x) { v = x; })
                 .SetEase(Ease::Linear)
                 .SetLoops(-1)
                 .OnStepComplete([&] { ++steps; })
                 .OnComplete([&] { ++completes; });
  // 10.25 s is twenty and a half loops of 0.5 s: twenty finished steps, and a value half way
  // through the next.
  RunSeconds(10.25f);
  EXPECT_TRUE(tw.IsActive());
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(steps, 20);
  EXPECT_NEAR(v, 0.5f, 1e-3f);
  // An endless tween has no total length, and -1 stands for that.
  EXPECT_FLOAT_EQ(tw.Duration(true), -1);
  // There is no last loop to jump to, so completing lands on the end value of a loop, 1, and runs
  // OnComplete.
  tw.Kill(true);
  EXPECT_EQ(completes, 1);
  EXPECT_FLOAT_EQ(v, 1);
}

}  // namespace
}  // namespace tween_test
