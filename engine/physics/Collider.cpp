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
  // The nearest rigidbody of an active object up the hierarchy. The physics asks this of every
  // collider every step, so the components are told apart by their registered type, not by a
  // cast each, and an object's activity is asked only until one is active (those above it are).
  const TypeInfo& rigidbody = TypeRegistry::Info<Rigidbody>();
  bool active = false;
  for (const Transform* t = transform(); t; t = t->parent()) {
    const GameObject* go = t->gameObject();
    if (!active && !(active = go->activeInHierarchy())) continue;
    for (const auto& c : go->components()) {
      const TypeInfo* type = c->Type();
      if (type && type->IsA(rigidbody) && c->IsAlive()) {
        auto* body = static_cast<Rigidbody*>(c.get());
        return body->isActiveAndEnabled() ? body : nullptr;
      }
    }
  }
  return nullptr;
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
