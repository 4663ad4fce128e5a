// Float, int, vector and colour value tweens, and delayed calls.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TweenFixture.h"
#include "engine/time/Time.h"

namespace tween_test {
namespace {

using ValueTweenTest = TweenTest;

TEST(IntRoundingTest, Modes) {
  struct Case {
    double value;
    IntRounding mode;
    int expected;
  };
  // Halves go to the even neighbour in the first mode, so 2.5 gives 2 but 3.5 gives 4. For -2.5,
  // Floor goes down to -3 and Truncate toward zero to -2. A plain conversion of 1e12 or NAN to int
  // is undefined in C++, so Round limits the first to the largest int and turns the second into 0.
  const Case cases[] = {
      {2.5, IntRounding::HalfToEven, 2},        {3.5, IntRounding::HalfToEven, 4},
      {-2.5, IntRounding::HalfToEven, -2},      {-3.5, IntRounding::HalfToEven, -4},
      {2.4999, IntRounding::HalfToEven, 2},     {2.5001, IntRounding::HalfToEven, 3},
      {2.5, IntRounding::HalfAwayFromZero, 3},  {-2.5, IntRounding::HalfAwayFromZero, -3},
      {-2.5, IntRounding::Floor, -3},           {-2.5, IntRounding::Truncate, -2},
      {1e12, IntRounding::HalfToEven, 2147483647}, {NAN, IntRounding::Floor, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Tweens::Round(c.value, c.mode), c.expected) << c.value << " mode " << static_cast<int>(c.mode);
}

TEST_F(ValueTweenTest, IntHandsOverWholeNumbersEndingOnTheTarget) {
  std::vector<int> seen;
  int done = 0;
  Tweens::Int(0, 5, 1, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear).SetUnscaled().OnComplete([&] { ++done; });
  RunSeconds(1);
  // Stops here if nothing ran, because back() on an empty vector is undefined.
  ASSERT_EQ(done, 1);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 5);
  // Allows equal neighbours, since sixty steps over six whole numbers may hand over the same one
  // repeatedly.
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
  // An eased value of exactly 2.5 goes to the even neighbour.
  int half = -1;
  // The ease ignores time and returns 0.5, so the value is 2.5 from the first frame on.
  Tweens::Int(0, 5, 1, [&](int v) { half = v; }).SetEase([](float) { return 0.5f; });
  RunFrames(1);
  EXPECT_EQ(half, 2);
}

TEST_F(ValueTweenTest, GetterIsReadAtTheFirstStepAfterTheDelay) {
  float slider = 0.2f;
  Tweens::Float([&] { return slider; }, [&](float v) { slider = v; }, 0.5f, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  RunSeconds(0.25f);
  slider = 0.9f;  // the player drags it before the move starts
  RunSeconds(0.75f);
  // One second is the delay plus half the move: half way from 0.9 to 0.5 is 0.7. A start value
  // read when the tween was made, 0.2, would give 0.35.
  EXPECT_NEAR(slider, 0.7f, 1e-3f);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(slider, 0.5f);
}

TEST_F(ValueTweenTest, NullCallbacksStillRunToCompletion) {
  int done = 0;
  Tweens::Float(0, 1, 0.5f, nullptr).OnComplete([&] { ++done; });
  // Without a getter there is no start value to read and without a setter nobody to tell, yet the
  // tween still keeps time and completes.
  Tweens::Int(nullptr, nullptr, 3, 0.5f).OnComplete([&] { ++done; });
  RunSeconds(0.5f);
  EXPECT_EQ(done, 2);
}

TEST_F(ValueTweenTest, VectorsColoursAndAlpha) {
  Vector3 v{0, 0, 0};
  Vector2 ui{10, 10};
  Color tint = Color::White();
  Color faded{0.2f, 0.4f, 0.6f, 1};
  Tweens::Vector3To([&] { return v; }, [&](Vector3 x) { v = x; }, {2, 4, 6}, 1).SetEase(Ease::Linear);
  Tweens::Vector2To([&] { return ui; }, [&](Vector2 x) { ui = x; }, {0, 20}, 1).SetEase(Ease::Linear);
  Tweens::ColorTo([&] { return tint; }, [&](Color c) { tint = c; }, Color::Red(), 1).SetEase(Ease::Linear);
  Tweens::Alpha([&] { return faded; }, [&](Color c) { faded = c; }, 0, 1).SetEase(Ease::Linear);
  RunSeconds(0.5f);
  ExpectVec(v, {1, 2, 3});
  EXPECT_NEAR(ui.x, 5, 1e-3f);
  EXPECT_NEAR(ui.y, 15, 1e-3f);
  EXPECT_NEAR(tint.g, 0.5f, 1e-3f);
  EXPECT_NEAR(faded.a, 0.5f, 1e-3f);
  faded.g = 0.9f;  // another writer changes the colour: the alpha tween keeps it
  RunSeconds(0.5f);
  EXPECT_EQ(tint, Color::Red());
  EXPECT_FLOAT_EQ(faded.a, 0);
  // The alpha tween has to read the current colour again and change only its alpha. Writing back
  // the colour it began with would return green to 0.4.
  EXPECT_FLOAT_EQ(faded.g, 0.9f);
  EXPECT_FLOAT_EQ(faded.r, 0.2f);
}

TEST_F(ValueTweenTest, OvershootingEasesPassTheEndThenLand) {
  float v = 0, peak = 0;
  Tweens::Float(0, 1, 1, [&](float x) {
    v = x;
    // The peak is kept apart because the last step lands on exactly 1 and hides the overshoot.
    peak = std::max(peak, x);
  }).SetEase(Ease::OutBack);
  RunSeconds(1);
  EXPECT_GT(peak, 1.05f);
  EXPECT_FLOAT_EQ(v, 1);
}

TEST_F(ValueTweenTest, DelayedCallCanBeKilledById) {
  int fired = 0, killed = 0;
  Tweens::DelayedCall(0.5f, [&] { ++fired; });
  Tweens::DelayedCall(0.5f, [&] { ++killed; }).SetId("later");
  // No frame has run yet, so the two scaled calls above are frozen with their whole wait ahead of
  // them.
  Time::SetTimeScale(0);
  Tweens::DelayedCall(0.5f, [&] { ++fired; }, true);
  RunSeconds(0.25f);
  // Half way through the wait, before any of the calls is due.
  Tweens::Kill("later");
  RunSeconds(0.25f);
  EXPECT_EQ(fired, 1) << "only the unscaled call runs under time scale 0";
  Time::SetTimeScale(1);
  // The frozen time did not count, so the scaled call needs its full half second now.
  RunSeconds(0.5f);
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(killed, 0);
}

}  // namespace
}  // namespace tween_test
