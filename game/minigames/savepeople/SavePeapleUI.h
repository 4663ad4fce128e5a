#pragma once
// The rescue game's screen: two cut lines over a kidnapped person's tapes.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class Peaple;

class SavePeapleUI : public engine::Component {
 public:
  ENGINE_COMPONENT(SavePeapleUI, void)
  static void Describe(engine::TypeBuilder<SavePeapleUI>&) {}

  static inline engine::Handle<SavePeapleUI> Inst;
  static SavePeapleUI* Create();
  static void Show(Peaple* peaple);
};

}  // namespace game
