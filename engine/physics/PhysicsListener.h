#pragma once
// Observer of physics events: a component that implements it hears contacts, trigger volumes and
// taps of the colliders on its object (and, for a rigid body, of every collider attached to it).
// Calls come after the physics step or in the input step, never from inside the simulation, so
// a listener may destroy, disable or add anything.
#include <functional>

namespace engine {

class Collider;
class GameObject;
struct Collision;

class PhysicsListener {
 public:
  virtual ~PhysicsListener() = default;

  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider*) {}
  virtual void OnTriggerStay(Collider*) {}
  virtual void OnTriggerExit(Collider*) {}

  // Particles of `particles` touched this object's collider (sent by the particle module, at
  // most once a frame per system).
  virtual void OnParticleCollision(GameObject* /*particles*/) {}

  // The primary pointer on this object's collider: pressed, held (each later frame), released
  // (wherever it is then), and released over the same collider.
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}

  // Calls `call` on every active, enabled listener of the collider's object and of the object of
  // the body it is attached to (once each). Safe when a call destroys or adds components.
  static void Notify(Collider* collider, const std::function<void(PhysicsListener&)>& call);
};

}  // namespace engine
