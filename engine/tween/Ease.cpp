/*
 * Turns linear progress into eased progress through one switch over closed-form curves, with
 * helpers for the bounce and elastic shapes. Progress is clamped first, so the formulas can rely
 * on t in [0, 1], but back and elastic results may leave that range. The in and in-out forms of
 * bounce and elastic are built from the out form by mirroring and halving.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2;

// Four parabolas of equal steepness, joined where they reach 1: at t = 1 / 2.75 the first gives
// 7.5625 / 7.5625 = 1, and the second starts there at 0.25 + 0.75 = 1. The added constants are the
// low points of the later arcs.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Elastic with amplitude a (at least 1, else the curve would not reach its ends) and period p.
float OutElastic(float t, float a, float p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  float s;
  if (a < 1) {
    a = 1;
    s = p / 4;
  } else {
    // This phase shift makes the sine term -1 at t = 0, so the curve starts from 0. asin needs an
    // amplitude of at least 1, hence the separate branch above.
    s = p / (2 * kPi) * std::asin(1 / a);
  }
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}

float InElastic(float t, float a, float p) { return 1 - OutElastic(1 - t, a, p); }

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot, float period) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float s = overshoot;
  switch (ease) {
    case Ease::Linear:
    case Ease::Custom:
      return t;
    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      const float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      const float u = 1 - t;
      return 1 - 4 * u * u * u;
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: {
      const float u = 1 - t;
      return 1 - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8 * t * t * t * t;
      const float u = 1 - t;
      return 1 - 8 * u * u * u * u;
    }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: {
      const float u = 1 - t;
      return 1 - u * u * u * u * u;
    }
    case Ease::InOutQuint: {
      if (t < 0.5f) return 16 * t * t * t * t * t;
      const float u = 1 - t;
      return 1 - 16 * u * u * u * u * u;
    }
    // The exponential curves jump to their ends exactly, so a finished tween lands on its value.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt((2 - t) * t);
    case Ease::InOutCirc:
      return t < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * t * t))
                      : 0.5f * (std::sqrt(std::max(0.0f, 1 - (2 * t - 2) * (2 * t - 2))) + 1);
    // With a positive overshoot this is negative while t < s / (s + 1), about 0.63 for the
    // default, which is the pull back before the move.
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      // The halves meet at 0.5 whatever k is: u = 1 gives 0.5 * 1, and u = -1 gives 0.5 * (-1 +
      // 2).
      const float k = s * 1.525f;
      if (t < 0.5f) {
        const float u = 2 * t;
        return 0.5f * (u * u * ((k + 1) * u - k));
      }
      const float u = 2 * t - 2;
      return 0.5f * (u * u * ((k + 1) * u + k) + 2);
    }
    // A caller that passes no overshoot gets an amplitude of 1.70158; values below 1 act as 1.
    case Ease::InElastic: return InElastic(t, s, period > 0 ? period : 0.3f);
    case Ease::OutElastic: return OutElastic(t, s, period > 0 ? period : 0.3f);
    case Ease::InOutElastic: {
      const float p = period > 0 ? period : 0.45f;
      return t < 0.5f ? 0.5f * InElastic(2 * t, s, p) : 0.5f * OutElastic(2 * t - 1, s, p) + 0.5f;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
  }
  // Reached only by a value outside the enumerators, which then eases linearly.
  return t;
}

}  // namespace engine
