#pragma once
// The sniper game's screen.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class SnipeUI : public engine::Component {
 public:
  ENGINE_COMPONENT(SnipeUI, void)
  static void Describe(engine::TypeBuilder<SnipeUI>&) {}

  static inline engine::Handle<SnipeUI> Inst;
  static SnipeUI* Create();
};

}  // namespace game
