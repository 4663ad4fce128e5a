#pragma once
// The lever: dragged down to its lower stop it lowers the saws, back up or let go it raises them.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsListener.h"

namespace game {

class BreakCarGame_Rocker : public engine::Component, public engine::PhysicsListener {
 public:
  ENGINE_COMPONENT(BreakCarGame_Rocker, void)
  enum class State { Rise = 0, Fall = 1 };
  static void Describe(engine::TypeBuilder<BreakCarGame_Rocker>& t);

  engine::Handle<engine::Transform> helpPos;
  float mouseDownY = 0;
  engine::Vector3 rotation{0, 0, 0};
  State NowState = State::Rise;
  bool IsCheakNewHelp = false;
  int helpSign = 1001;
  bool IsMouseDown = false;

  static constexpr float MaxAngle = 60;
  // Screen pixels of pointer travel for the full turn.
  static constexpr float FullPull = 50;
  static constexpr float ReturnTime = 0.25f;

 protected:
  void Awake() override;
  void Start() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;
};

}  // namespace game
