#pragma once
// One loot item inside a car-cut panel.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class CarCutItem : public engine::Component {
 public:
  ENGINE_COMPONENT(CarCutItem, void)
  static void Describe(engine::TypeBuilder<CarCutItem>&) {}

};

}  // namespace game
