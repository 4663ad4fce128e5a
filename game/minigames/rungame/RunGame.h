#pragma once
// The car chase that ends a runner's day: the controller on the chase template. It places the
// fleeing car and the police car on the road, starts both and ends the chase once, won by the
// catch or lost at the destination.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class AiPath;
class Car;
class RunCar;

class RunGame : public engine::Component {
 public:
  ENGINE_COMPONENT(RunGame, void)
  static void Describe(engine::TypeBuilder<RunGame>& t);

  // The result screen follows the end: after the arrest camera's move, or at once after a loss.
  static constexpr float WinResultTime = 1.0f;
  static constexpr float LoseResultTime = 1.0f;

  static inline engine::Handle<RunGame> Inst;
  engine::Handle<engine::Transform> cameraPos;
  engine::Handle<engine::Transform> CarPos;
  engine::Handle<AiPath> aiPath;
  engine::Handle<RunCar> followCar;
  engine::Handle<RunCar> runAwayCar;
  // Set by the first end, won or lost: a catch and the destination in one step end it once.
  bool IsEnd = false;

  static void Play(Car* car, RunCar* roleCar);
  static void StopCar();
  // The police car's front has reached the fleeing car's tail: the chase is won, once.
  static void Caught();
  // Whether the chase has ended (true without a chase).
  static bool IsOver();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Claims the one end of the chase; false when it has ended already.
  static RunGame* End();
};

}  // namespace game
