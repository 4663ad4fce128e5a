#pragma once
// A tape round a kidnapped person's hands or feet.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class PackagingTape : public engine::Component {
 public:
  ENGINE_COMPONENT(PackagingTape, void)
  static void Describe(engine::TypeBuilder<PackagingTape>&) {}

};

}  // namespace game
