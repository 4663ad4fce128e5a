#pragma once
// The geometry of a path tween: waypoints joined by straight segments or a Catmull-Rom curve,
// walked at an even speed (progress is a share of the path's length, so every waypoint is passed
// at the moment the path's length up to it has been covered).
#include <cstddef>
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenPath {
 public:
  TweenPath() = default;
  // `resolution`: samples per segment of a curved path (straight paths need none).
  TweenPath(std::vector<Vector3> waypoints, PathType type, int resolution = 10);

  // The point at `progress` (clamped to [0, 1]) of the length.
  Vector3 PointAt(float progress) const;
  float Length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
  // The progress at which waypoint `i` is passed.
  float WaypointProgress(size_t i) const;
  const std::vector<Vector3>& waypoints() const { return waypoints_; }

 private:
  std::vector<Vector3> waypoints_;
  std::vector<Vector3> samples_;      // waypoints included
  std::vector<float> cumulative_;     // length up to each sample
  std::vector<size_t> waypointSample_;
};

}  // namespace engine
