#pragma once
// Walking in the home: press anywhere and drag, and the officer runs the way the finger points at
// a constant speed (a floating joystick) while the camera follows him.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "engine/physics/CharacterController.h"

namespace game {

class HomeRole : public engine::Component {
 public:
  ENGINE_COMPONENT(HomeRole, void)
  static void Describe(engine::TypeBuilder<HomeRole>& t);

  // Off while a room opens.
  static bool CanOp;

  static constexpr float kRadius = 0.3f;
  static constexpr float kHeight = 1.8f;
  static constexpr engine::Vector3 kCenter{0, 0.9f, 0};

  engine::Vector3 mousePos{0, 0, 0};
  bool IsMouseDowm = false;
  engine::Vector3 dir{0, 0, 0};
  engine::Handle<engine::CharacterController> controller;
  float speed = 5;

  void StopMove();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace game
