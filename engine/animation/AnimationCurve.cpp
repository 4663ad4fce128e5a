/*
 * Checks keyframes when they are set, lays their times and numbers out in two flat arrays, and
 * samples between them. Each sampling form ends in EvaluateTo, which reads the flat arrays alone,
 * so SetKeys must rebuild them whenever the keys change.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation)
    : interpolation_(interpolation) {
  SetKeys(std::move(keys));
}

// The checks come before the first member is touched, so a throw leaves the earlier keys in place.
void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  if (keys.empty()) throw std::invalid_argument("a curve needs at least one key");
  const size_t n = keys[0].value.size();
  if (n == 0 || n > 4) throw std::invalid_argument("a key holds 1 to 4 numbers");
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].value.size() != n) throw std::invalid_argument("key " + std::to_string(i) + " has a different size");
    // Equal times pass: two keys at one time make a jump.
    if (i > 0 && keys[i].time < keys[i - 1].time)
      throw std::invalid_argument("key " + std::to_string(i) + " goes back in time");
  }
  keys_ = std::move(keys);
  times_.clear();
  values_.clear();
  for (const Keyframe& k : keys_) {
    times_.push_back(k.time);
    values_.insert(values_.end(), k.value.begin(), k.value.end());
  }
}

std::vector<float> AnimationCurve::Evaluate(float time) const {
  std::vector<float> out;
  EvaluateInto(time, out);
  return out;
}

void AnimationCurve::EvaluateInto(float time, std::vector<float>& out) const {
  float v[4];
  const int n = EvaluateTo(time, v);
  out.assign(v, v + n);
}

int AnimationCurve::EvaluateTo(float time, float out[4]) const {
  if (times_.empty()) return 0;
  const size_t n = values_.size() / times_.size();
  auto copy = [&](size_t key) {
    for (size_t i = 0; i < n; ++i) out[i] = values_[key * n + i];
    return static_cast<int>(n);
  };
  if (time <= times_.front()) return copy(0);
  if (time >= times_.back()) return copy(times_.size() - 1);
  // Finds the first key later than the time. With keys at 0, 1, 1 and 2, time 1 gives b = 3 and a
  // = 2, so the later key of the pair wins.
  const size_t b = static_cast<size_t>(std::upper_bound(times_.begin(), times_.end(), time) - times_.begin());
  // NaN fails both comparisons above, and upper_bound then returns the end, so the last key
  // answers.
  if (b == 0 || b >= times_.size()) return copy(times_.size() - 1);  // a time that is no number
  const size_t a = b - 1;
  if (interpolation_ == CurveInterpolation::Constant || times_[b] <= times_[a]) return copy(a);
  const float f = (time - times_[a]) / (times_[b] - times_[a]);
  for (size_t i = 0; i < n; ++i) {
    const float va = values_[a * n + i], vb = values_[b * n + i];
    out[i] = va + (vb - va) * f;
  }
  return static_cast<int>(n);
}

float AnimationCurve::EvaluateScalar(float time) const {
  const std::vector<float> v = Evaluate(time);
  return v.empty() ? 0.0f : v[0];
}

}  // namespace engine
