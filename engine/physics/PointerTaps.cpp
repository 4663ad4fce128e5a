/*
 * Turns primary pointer state into mouse callbacks on colliders. Update takes one branch per call.
 * A press raycasts for a target and stores it, a hold sends it drags, and the first call with
 * neither ends the press.
 */
#include "engine/physics/PointerTaps.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider* PointerTaps::ColliderUnder(PhysicsWorld& world, const Input& input) const {
  if (!world.screenPointToRay) return nullptr;
  const std::optional<Ray> ray = world.screenPointToRay(input.pointerPosition());
  if (!ray) return nullptr;
  // The explicit true lets taps land on triggers even when queriesHitTriggers is off.
  const auto hit = world.Raycast(*ray, std::numeric_limits<float>::infinity(), Layers::kDefaultRaycastLayers, true);
  return hit ? hit->collider.Get() : nullptr;
}

void PointerTaps::Update(PhysicsWorld& world, const Input& input) {
  if (input.pointerDown()) {
    // A new press replaces one whose release never came.
    pressed_.Reset();
    // Set even for interface presses, which then leave pressed_ empty until release.
    holding_ = true;
    if (world.pointerOverUI && world.pointerOverUI()) return;
    Collider* under = ColliderUnder(world, input);
    pressed_ = under;
    PhysicsListener::Notify(under, [](PhysicsListener& l) { l.OnMouseDown(); });
    return;
  }
  if (!holding_) return;
  if (input.pointerHeld()) {
    PhysicsListener::Notify(pressed_.Get(), [](PhysicsListener& l) { l.OnMouseDrag(); });
    return;
  }
  // Released (or the press ended unseen): the pressing collider hears it wherever the pointer is.
  holding_ = false;
  Collider* pressed = pressed_.Get();
  // Cleared before the callbacks, so pressed() is already null inside them.
  pressed_.Reset();
  if (!pressed) return;
  const bool overSame = !(world.pointerOverUI && world.pointerOverUI()) && ColliderUnder(world, input) == pressed;
  // OnMouseUpAsButton may destroy the collider, so OnMouseUp goes through a handle.
  const Handle<Collider> keep(pressed);
  if (overSame) PhysicsListener::Notify(pressed, [](PhysicsListener& l) { l.OnMouseUpAsButton(); });
  PhysicsListener::Notify(keep.Get(), [](PhysicsListener& l) { l.OnMouseUp(); });
}

}  // namespace engine
