#pragma once
// The finish trigger at the end of the chase road: a car entering it ends the chase, lost.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsListener.h"

namespace game {

class Destination : public engine::Component, public engine::PhysicsListener {
 public:
  ENGINE_COMPONENT(Destination, void)
  static void Describe(engine::TypeBuilder<Destination>& t);

  bool IsTrigger = false;

 protected:
  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
