#pragma once
// The driving behaviour of a car in the chase.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class RunCar : public engine::Component {
 public:
  ENGINE_COMPONENT(RunCar, void)
  static void Describe(engine::TypeBuilder<RunCar>&) {}

};

}  // namespace game
