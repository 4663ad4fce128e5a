#pragma once
// The offsets of a shake: a run of points, each roughly opposite the one before (turned by up to
// `randomness` degrees), shrinking towards the end when it fades out, starting and ending at zero.
// Drawn once from the engine's seeded random source, so a seeded run shakes the same way again.
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Math.h"

namespace engine {

class ShakePattern {
 public:
  ShakePattern() = default;
  // `vibrato`: shakes per second. Axes whose strength is 0 never move.
  ShakePattern(Random& random, float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut);

  // The offset at `progress` in [0, 1]: zero at both ends.
  Vector3 OffsetAt(float progress) const;
  const std::vector<Vector3>& points() const { return points_; }

 private:
  std::vector<Vector3> points_;
};

}  // namespace engine
