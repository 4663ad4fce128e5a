#pragma once
// A code case lying in a trunk, with its number wheels.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class CodeCase : public engine::Component {
 public:
  ENGINE_COMPONENT(CodeCase, void)
  static void Describe(engine::TypeBuilder<CodeCase>&) {}

  void Show();
};

}  // namespace game
