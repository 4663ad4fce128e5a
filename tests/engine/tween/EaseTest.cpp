/*
 * Checks EvaluateEase on its own, against known points and end values, and then through running
 * tweens. The tween test uses the same curves at half time, so a failure there alone points at how
 * a tween applies its ease.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"
#include "engine/tween/Ease.h"

namespace tween_test {
namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

TEST(EaseTest, KnownValues) {
  // Points that follow from the formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
  // InBounce mirrors OutBounce, 1 - 0.765625 = 0.234375.
  const EaseCase cases[] = {
      {Ease::Linear, 0.5f, 0.5f},       {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InQuart, 0.5f, 0.0625f},    {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InSine, 0.5f, 0.2928932f}, {Ease::OutSine, 0.5f, 0.7071068f}, {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InExpo, 0.5f, 0.03125f},   {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::InCirc, 0.5f, 0.1339746f},
      {Ease::OutCirc, 0.5f, 0.8660254f}, {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.5f, 0.5f},    {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.5f, 0.5f},  {Ease::InOutElastic, 0.5f, 0.5f},
  };
  for (const EaseCase& c : cases)
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

// A finished tween must land exactly on its end value, whatever the curve.
TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Walks the enum by value, so a new ease is covered only if it lies between Linear and
  // InOutBounce, and the values must have no gaps.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const Ease ease = static_cast<Ease>(e);
    EXPECT_FLOAT_EQ(EvaluateEase(ease, 0), 0) << e;
    EXPECT_FLOAT_EQ(EvaluateEase(ease, 1), 1) << e;
    EXPECT_FLOAT_EQ(EvaluateEase(ease, -3), 0) << e << " clamps below";
    EXPECT_FLOAT_EQ(EvaluateEase(ease, 7), 1) << e << " clamps above";
    EXPECT_TRUE(std::isfinite(EvaluateEase(ease, 0.37f))) << e;
  }
}

TEST(EaseTest, OvershootShapesTheBackEases) {
  // No overshoot turns out-back into out-cubic; a larger one overshoots further.
  EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, 0), EvaluateEase(Ease::OutCubic, 0.5f), 1e-6f);
  // With an overshoot of 3 the value is about 1.16, with the default about 1.08.
  EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f, 3), EvaluateEase(Ease::OutBack, 0.7f));
  // Elastic swings past the end before it settles.
  float peak = 0;
  for (int i = 1; i < 100; ++i) peak = std::max(peak, EvaluateEase(Ease::OutElastic, static_cast<float>(i) / 100));
  EXPECT_GT(peak, 1.05f);
}

class EaseOnTweenTest : public TweenTest {};

TEST_F(EaseOnTweenTest, DefaultIsOutQuadAndSetEaseAndCurvesApply) {
  // Starting at -1, a value that none of these curves gives at half time, makes a setter that
  // never ran fail the checks.
  float plain = -1, linear = -1, back = -1, custom = -1;
  Tweens::Float(0, 1, 1, [&](float v) { plain = v; });
  Tweens::Float(0, 1, 1, [&](float v) { linear = v; }).SetEase(Ease::Linear);
  // Overshoot 0 reduces OutBack to OutCubic, hence 0.875 at half time.
  Tweens::Float(0, 1, 1, [&](float v) { back = v; }).SetEase(Ease::OutBack, 0);
  Tweens::Float(0, 1, 1, [&](float v) { custom = v; }).SetEase([](float t) { return t * t * t; });
  // Half of the one second duration, so the curves are read at t = 0.5: OutQuad gives 0.75 and the
  // custom cube 0.125.
  RunSeconds(0.5f);
  EXPECT_NEAR(plain, 0.75f, 1e-3f);
  EXPECT_NEAR(linear, 0.5f, 1e-3f);
  EXPECT_NEAR(back, 0.875f, 1e-3f);
  EXPECT_NEAR(custom, 0.125f, 1e-3f);
}

}  // namespace
}  // namespace tween_test
