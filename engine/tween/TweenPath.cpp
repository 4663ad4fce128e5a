/*
 * Turns waypoints into a list of sample points with a running length, then answers progress
 * queries from those tables. The constructor does all the sampling, so lookups only search and
 * interpolate. Without waypoints the tables stay empty and queries fall back to fixed answers.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

namespace {

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

TweenPath::TweenPath(std::vector<Vector3> waypoints, PathType type, int resolution)
    : waypoints_(std::move(waypoints)) {
  if (waypoints_.empty()) return;
  const size_t n = waypoints_.size();
  const int steps = type == PathType::CatmullRom ? std::max(1, resolution) : 1;
  samples_.push_back(waypoints_[0]);
  waypointSample_.push_back(0);
  for (size_t i = 0; i + 1 < n; ++i) {
    // End segments mirror their neighbours' tangents by repeating the end points.
    const Vector3& p0 = waypoints_[i == 0 ? 0 : i - 1];
    const Vector3& p1 = waypoints_[i];
    const Vector3& p2 = waypoints_[i + 1];
    const Vector3& p3 = waypoints_[std::min(i + 2, n - 1)];
    for (int s = 1; s < steps; ++s)
      samples_.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / static_cast<float>(steps)));
    // Pushed as given rather than computed, so the curve meets each waypoint exactly. Two curved
    // segments at resolution 10 put the waypoints at samples 0, 10 and 20.
    samples_.push_back(p2);
    waypointSample_.push_back(samples_.size() - 1);
  }
  cumulative_.resize(samples_.size());
  cumulative_[0] = 0;
  for (size_t i = 1; i < samples_.size(); ++i)
    cumulative_[i] = cumulative_[i - 1] + glm::length(samples_[i] - samples_[i - 1]);
}

Vector3 TweenPath::PointAt(float progress) const {
  if (samples_.empty()) return Vector3(0);
  const float total = Length();
  if (total <= 0) return samples_.back();
  const float d = std::clamp(progress, 0.0f, 1.0f) * total;
  // First sample whose length reaches d; zero-length segments are stepped over.
  const auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), d);
  if (it == cumulative_.begin()) return samples_.front();
  if (it == cumulative_.end()) return samples_.back();
  // With lengths 0, 1, 4 and progress 0.5, d is 2, j is 2 and f is 1/3: a third of the way along
  // the second segment.
  const size_t j = static_cast<size_t>(it - cumulative_.begin());
  const float span = cumulative_[j] - cumulative_[j - 1];
  const float f = span > 0 ? (d - cumulative_[j - 1]) / span : 1.0f;
  return samples_[j - 1] + (samples_[j] - samples_[j - 1]) * f;
}

float TweenPath::WaypointProgress(size_t i) const {
  if (i >= waypointSample_.size()) return 1.0f;
  const float total = Length();
  return total > 0 ? cumulative_[waypointSample_[i]] / total : 1.0f;
}

}  // namespace engine
