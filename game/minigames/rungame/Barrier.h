#pragma once
// An obstacle on the chase road: the first car that hits it is slowed for `time` seconds; every
// hit pushes it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsListener.h"

namespace engine {
class Rigidbody;
}

namespace game {

class Barrier : public engine::Component, public engine::PhysicsListener {
 public:
  ENGINE_COMPONENT(Barrier, void)
  static void Describe(engine::TypeBuilder<Barrier>& t);

  static constexpr float PushForce = 10;

  engine::Handle<engine::Rigidbody> rigi;
  float time = 1;
  bool IsTrigger = false;

 protected:
  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
