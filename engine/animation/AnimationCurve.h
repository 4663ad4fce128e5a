#pragma once
// Keyframes of one animated value of one to four numbers, sampled linearly or held (stepped).
// Times outside the keys hold the first or the last value.
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  std::vector<float> value;
};

enum class CurveInterpolation { Linear, Constant };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation = CurveInterpolation::Linear);

  // Throws std::invalid_argument when keys differ in size, are empty or go back in time.
  void SetKeys(std::vector<Keyframe> keys);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int dimension() const { return keys_.empty() ? 0 : static_cast<int>(keys_[0].value.size()); }
  CurveInterpolation interpolation() const { return interpolation_; }
  void SetInterpolation(CurveInterpolation i) { interpolation_ = i; }
  float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  std::vector<float> Evaluate(float time) const;
  // The same into `out` (its room kept from call to call).
  void EvaluateInto(float time, std::vector<float>& out) const;
  // The same into four numbers' room; returns how many it wrote (the curve's dimension).
  int EvaluateTo(float time, float out[4]) const;
  float EvaluateScalar(float time) const;

 private:
  std::vector<Keyframe> keys_;
  // The keys laid out flat for sampling: every time, then every value (dimension numbers each).
  std::vector<float> times_;
  std::vector<float> values_;
  CurveInterpolation interpolation_ = CurveInterpolation::Linear;
};

}  // namespace engine
