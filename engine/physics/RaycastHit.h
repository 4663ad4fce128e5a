#pragma once
// What a ray met: the collider, the world point and normal there, and how far along the ray.
#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Handle<Collider> collider;
  Handle<Rigidbody> rigidbody;  // the body the collider is attached to, if any
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;

  Transform* transform() const;
};

}  // namespace engine
