#pragma once
// The press button: held fully down it runs the plates; let go, it stops them.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsListener.h"

namespace game {

class BreakCarGame_Button : public engine::Component, public engine::PhysicsListener {
 public:
  ENGINE_COMPONENT(BreakCarGame_Button, void)
  static void Describe(engine::TypeBuilder<BreakCarGame_Button>& t);

  float Y = 0;
  bool IsCheakNewHelp = false;
  int helpSign = 1002;

  // Shows the button's tutorial finger once the step before it is done and its own is not.
  void CheakHelp();

  static constexpr float PressedY = 0.54f;
  static constexpr float TravelTime = 0.25f;

 protected:
  void Start() override;
  void OnMouseDown() override;
  void OnMouseUp() override;
};

}  // namespace game
