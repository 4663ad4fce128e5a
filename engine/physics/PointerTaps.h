#pragma once
// Taps of the primary pointer on 3D colliders: the collider under a press takes it and keeps it
// until release, hearing the drag each frame in between; a press over the interface is not
// a tap on the scene.
#include "engine/core/Handle.h"

namespace engine {

class Collider;
class Input;
class PhysicsWorld;

class PointerTaps {
 public:
  // The input step of a frame.
  void Update(PhysicsWorld& world, const Input& input);
  // The collider holding the press, or null.
  Collider* pressed() const { return pressed_.Get(); }

 private:
  Collider* ColliderUnder(PhysicsWorld& world, const Input& input) const;

  Handle<Collider> pressed_;
  bool holding_ = false;
};

}  // namespace engine
