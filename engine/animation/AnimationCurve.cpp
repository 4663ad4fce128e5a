#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation)
    : interpolation_(interpolation) {
  SetKeys(std::move(keys));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  if (keys.empty()) throw std::invalid_argument("a curve needs at least one key");
  const size_t n = keys[0].value.size();
  if (n == 0 || n > 4) throw std::invalid_argument("a key holds 1 to 4 numbers");
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].value.size() != n) throw std::invalid_argument("key " + std::to_string(i) + " has a different size");
    if (i > 0 && keys[i].time < keys[i - 1].time)
      throw std::invalid_argument("key " + std::to_string(i) + " goes back in time");
  }
  keys_ = std::move(keys);
}

std::vector<float> AnimationCurve::Evaluate(float time) const {
  std::vector<float> out;
  EvaluateInto(time, out);
  return out;
}

void AnimationCurve::EvaluateInto(float time, std::vector<float>& out) const {
  if (keys_.empty()) {
    out.clear();
    return;
  }
  if (time <= keys_.front().time) {
    out.assign(keys_.front().value.begin(), keys_.front().value.end());
    return;
  }
  if (time >= keys_.back().time) {
    out.assign(keys_.back().value.begin(), keys_.back().value.end());
    return;
  }
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  if (interpolation_ == CurveInterpolation::Constant || b.time <= a.time) {
    out.assign(a.value.begin(), a.value.end());
    return;
  }
  const float f = (time - a.time) / (b.time - a.time);
  out.resize(a.value.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
}

float AnimationCurve::EvaluateScalar(float time) const {
  const std::vector<float> v = Evaluate(time);
  return v.empty() ? 0.0f : v[0];
}

}  // namespace engine
