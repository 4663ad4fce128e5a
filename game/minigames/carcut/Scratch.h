#pragma once
// One panel of a car to be cut open: its camera spot, cut line and loot.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class Scratch : public engine::Component {
 public:
  ENGINE_COMPONENT(Scratch, void)
  static void Describe(engine::TypeBuilder<Scratch>&) {}

  void Show();
};

}  // namespace game
