#pragma once
// A boar ridden by its driver: no wheels and no window; the animal walks up and runs off.
#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "game/level/scene/Car.h"

namespace game {

class Car_Boar : public Car {
 public:
  enum State { idle = 0, walk = 1, run = 2 };

  ENGINE_COMPONENT(Car_Boar, Car)
  static void Describe(engine::TypeBuilder<Car_Boar>& t);

  engine::Handle<engine::Animator> animator;

  void MoveTarget(engine::Transform* target, float time, float delay, bool IsGoAway, ED_Void finishCall) override;
  void DriverJiazhaoAction() override;
  void OutCarSomeThing() override;

 private:
  void SetBoar(State state);
};

}  // namespace game
