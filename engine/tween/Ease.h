#pragma once
// Easing curves: map a tween's linear progress t in [0, 1] to the eased progress the value follows.
// Back eases overshoot by `overshoot` (1.70158 by default); elastic eases read it as their amplitude.
#include <functional>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Custom,  // set through Tween::SetEase(EaseCurve)
};

// A caller's own curve: linear progress in, eased progress out (0 -> 0 and 1 -> 1 expected, not enforced).
using EaseCurve = std::function<float(float)>;

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress of `t` (clamped to [0, 1]). `period` only matters to elastic eases (0 picks 0.3,
// or 0.45 for in-out); Custom without a curve falls back to linear.
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

}  // namespace engine
