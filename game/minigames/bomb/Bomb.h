#pragma once
// A bomb lying in a trunk, with its wires.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class Bomb : public engine::Component {
 public:
  ENGINE_COMPONENT(Bomb, void)
  static void Describe(engine::TypeBuilder<Bomb>&) {}

  void Show();
};

}  // namespace game
