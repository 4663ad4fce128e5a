#pragma once
// One flame of a burning car.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class Fire : public engine::Component {
 public:
  ENGINE_COMPONENT(Fire, void)
  static void Describe(engine::TypeBuilder<Fire>&) {}

  void ShowFire();
};

}  // namespace game
