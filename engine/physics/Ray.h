#pragma once
// A half line from an origin along a direction (kept unit length).
#include <glm/geometric.hpp>

#include "engine/math/Math.h"

namespace engine {

struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};

  Ray() = default;
  Ray(const Vector3& o, const Vector3& d) : origin(o), direction(Normalized(d)) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }

 private:
  static Vector3 Normalized(const Vector3& d) {
    const float len = glm::length(d);
    return len > 0 ? d / len : Vector3{0, 0, 1};
  }
};

}  // namespace engine
