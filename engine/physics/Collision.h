#pragma once
// A contact as the receiving component sees it: the other collider, its body and the touching points.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};  // points from the other collider toward this one
  float separation = 0;     // negative while the two overlap
  Handle<Collider> thisCollider;
  Handle<Collider> otherCollider;
};

struct Collision {
  Handle<Collider> collider;    // the other collider
  Handle<Rigidbody> rigidbody;  // the other collider's body, if any
  Vector3 relativeVelocity{0, 0, 0};  // velocity of the other body minus the receiver's
  std::vector<ContactPoint> contacts;  // empty on exit

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
  GameObject* gameObject() const;
  Transform* transform() const;
};

}  // namespace engine
