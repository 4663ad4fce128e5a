/*
 * Delivers one event to the listeners around a collider in two passes: it first gathers handles to
 * them, then calls those still alive, active and enabled.
 */
#include "engine/physics/PhysicsListener.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void PhysicsListener::Notify(Collider* collider, const std::function<void(PhysicsListener&)>& call) {
  if (!collider || !collider->IsAlive()) return;
  // A call may add or remove components, so the component lists are not walked while calling.
  std::vector<Handle<Component>> targets;
  auto collect = [&targets](GameObject* go) {
    if (!go) return;
    for (const auto& c : go->components())
      if (c->IsAlive() && dynamic_cast<PhysicsListener*>(c.get())) targets.emplace_back(c.get());
  };
  GameObject* own = collider->gameObject();
  collect(own);
  // Skipped when the body sits on the collider's own object, whose listeners would otherwise be
  // called twice.
  if (Rigidbody* body = collider->attachedRigidbody(); body && body->gameObject() != own) collect(body->gameObject());
  // A listener may destroy or disable the next one; each is looked up again before its call.
  for (const Handle<Component>& h : targets) {
    Component* c = h.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (auto* listener = dynamic_cast<PhysicsListener*>(c)) call(*listener);
  }
}

}  // namespace engine
