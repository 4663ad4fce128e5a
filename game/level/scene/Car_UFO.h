#pragma once
// A flying saucer: its ring spins for as long as it exists, and a two-part hatch opens instead
// of a window.
#include "game/level/scene/Car.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class Car_UFO : public Car {
 public:
  ENGINE_COMPONENT(Car_UFO, Car)
  static void Describe(engine::TypeBuilder<Car_UFO>& t);

  static constexpr float kRingTurnTime = 2.0f;

  engine::Handle<engine::Transform> rotationGo;
  engine::Handle<engine::Transform> window2;

  void SuperAwake() override;
  void WindowDown() override;
};

}  // namespace game
