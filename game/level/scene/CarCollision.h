#pragma once
// Added to a car that is pushed over: the crash is heard at its first contact, once.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsListener.h"

namespace game {

class CarCollision : public engine::Component, public engine::PhysicsListener {
 public:
  ENGINE_COMPONENT(CarCollision, void)
  static void Describe(engine::TypeBuilder<CarCollision>&) {}

  bool Heard() const { return IsTrigger; }
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  bool IsTrigger = false;
};

}  // namespace game
