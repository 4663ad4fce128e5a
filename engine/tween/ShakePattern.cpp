/*
 * Builds the whole run of offsets in the constructor; OffsetAt then only interpolates along it, so
 * sampling draws no random numbers and can be repeated in any order. Directions are kept at unit
 * length, and strength and fade are applied as a point is stored.
 */
#include "engine/tween/ShakePattern.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Vector3 Mask(const Vector3& v, const Vector3& strength) {
  return {strength.x != 0 ? v.x : 0, strength.y != 0 ? v.y : 0, strength.z != 0 ? v.z : 0};
}

// Very short vectors are redrawn because they give no reliable direction; after eight tries the
// diagonal of the used axes serves. At least one strength axis must be nonzero, or that last
// normalize has no length to divide by.
Vector3 RandomDirection(Random& random, const Vector3& strength) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const Vector3 v = Mask({random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)}, strength);
    const float len = glm::length(v);
    if (len > 1e-3f) return v / len;
  }
  return glm::normalize(Mask({1, 1, 1}, strength));
}

}  // namespace

ShakePattern::ShakePattern(Random& random, float duration, const Vector3& strength, int vibrato, float randomness,
                           bool fadeOut) {
  // A vibrato of 10 over 0.5 s gives n = 5 and six points; the minimum of 2 leaves one inner point
  // that can move.
  const int n = std::max(2, static_cast<int>(static_cast<float>(std::max(0, vibrato)) * std::max(0.0f, duration)));
  points_.assign(static_cast<size_t>(n) + 1, Vector3(0));
  if (strength == Vector3(0)) return;
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  Vector3 dir = RandomDirection(random, strength);
  for (int i = 1; i < n; ++i) {
    if (i > 1) {
      // Swing back roughly the other way, turned about a random axis across the swing.
      const Vector3 base = -dir;
      Vector3 axis = glm::cross(base, RandomDirection(random, Vector3(1)));
      // A draw nearly parallel to the swing gives no usable axis, so a fixed one not parallel to
      // it is crossed instead.
      if (glm::length(axis) < 1e-3f) axis = glm::cross(base, std::abs(base.x) < 0.9f ? math::kRight : math::kUp);
      const float angle = random.Range(-randomness, randomness);
      Vector3 turned = Mask(math::AngleAxis(angle, glm::normalize(axis)) * base, strength);
      const float len = glm::length(turned);
      dir = len > 1e-3f ? turned / len : glm::normalize(Mask(base, strength));
    }
    const float fade = fadeOut ? static_cast<float>(n - i) / static_cast<float>(n) : 1.0f;
    points_[static_cast<size_t>(i)] = dir * strength * fade;
  }
}

Vector3 ShakePattern::OffsetAt(float progress) const {
  if (points_.size() < 2) return Vector3(0);
  const float segments = static_cast<float>(points_.size() - 1);
  const float x = std::clamp(progress, 0.0f, 1.0f) * segments;
  // At progress 1 the index stays on the last segment with f = 1, so i + 1 remains in bounds.
  const size_t i = std::min(static_cast<size_t>(x), points_.size() - 2);
  const float f = x - static_cast<float>(i);
  return points_[i] + (points_[i + 1] - points_[i]) * f;
}

}  // namespace engine
