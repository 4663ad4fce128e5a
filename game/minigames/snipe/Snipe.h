#pragma once
// The sniper rifle rig.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class Snipe : public engine::Component {
 public:
  ENGINE_COMPONENT(Snipe, void)
  static void Describe(engine::TypeBuilder<Snipe>&) {}

  static inline engine::Handle<Snipe> Inst;
  static void Show();
};

}  // namespace game
