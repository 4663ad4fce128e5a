#pragma once
// The refuelling prop under a hood.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class Refuel : public engine::Component {
 public:
  ENGINE_COMPONENT(Refuel, void)
  static void Describe(engine::TypeBuilder<Refuel>&) {}

  void Use();
  void SetActivate(bool able);
};

}  // namespace game
