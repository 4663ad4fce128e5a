#pragma once
// The car chase.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class Car;
class RunCar;

class RunGame : public engine::Component {
 public:
  ENGINE_COMPONENT(RunGame, void)
  static void Describe(engine::TypeBuilder<RunGame>&) {}

  static inline engine::Handle<RunGame> Inst;
  static void Play(Car* car, RunCar* roleCar);
};

}  // namespace game
