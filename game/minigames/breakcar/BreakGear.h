#pragma once
// A spinning saw on its rod: driven down onto the car while the lever is down, down to its lower
// stop at most, and back to its rest when raised; each part it meets takes a saw dent.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class BreakGear : public engine::Component, public engine::PhysicsListener {
 public:
  ENGINE_COMPONENT(BreakGear, void)
  static void Describe(engine::TypeBuilder<BreakGear>& t);

  engine::Handle<engine::Transform> pole;
  engine::Vector3 poleOff{0, 0, 0};
  engine::Handle<engine::Rigidbody> rigi;
  // The rest pose in the saw's parent, where Rise brings it back.
  engine::Vector3 restPos{0, 0, 0};
  bool IsFall = false;
  // How far below its rest the saw may go: once the parts under it are gone it stops there
  // instead of sinking for as long as the lever is held.
  float maxFall = 3;

  void Fall();
  void Rise();

  static constexpr float FallSpeed = 10;
  static constexpr float ReturnTime = 0.25f;

 protected:
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  std::string RiseId() const;
  float restWorldY_ = 0;
};

}  // namespace game
