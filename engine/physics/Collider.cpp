#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void Collider::Describe(TypeBuilder<Collider>& t) {
  t.Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger);
}

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  if (!gameObject()) return nullptr;
  Rigidbody* body = gameObject()->GetComponentInParent<Rigidbody>();
  return body && body->isActiveAndEnabled() ? body : nullptr;
}

void Collider::ShapeChanged() {
  ++shapeVersion_;
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->MarkDirty();
}

void Collider::OnEnable() { PhysicsWorld::Current().AddCollider(this); }

void Collider::OnDisable() {
  // The world drops the Bullet side at its next sync; it only needs to know something changed.
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->MarkDirty();
}

}  // namespace engine
