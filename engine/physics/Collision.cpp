/*
 * Both accessors resolve the other collider's handle on each call and return null when it yields
 * none.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace engine {

GameObject* Collision::gameObject() const {
  Collider* c = collider.Get();
  return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
  Collider* c = collider.Get();
  return c ? c->transform() : nullptr;
}

}  // namespace engine
