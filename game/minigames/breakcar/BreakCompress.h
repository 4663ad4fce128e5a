#pragma once
// A press plate: while running it drives along its right axis into the car, never backwards,
// up to its stop; each part it meets takes a press dent.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class BreakCompress : public engine::Component, public engine::PhysicsListener {
 public:
  ENGINE_COMPONENT(BreakCompress, void)
  static void Describe(engine::TypeBuilder<BreakCompress>& t);

  engine::Handle<engine::Rigidbody> rigi;
  bool IsLeft = true;
  float X = 0;
  bool IsCompress = false;
  float lastX = 0;
  engine::Vector3 pos{0, 0, 0};

  void StartCompress();
  void EndCompress();

  // Local x of the plate's stop, and its speed.
  static constexpr float StopX = 3;
  static constexpr float Speed = 2;
  static constexpr float ReturnTime = 0.25f;

 protected:
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
