#pragma once
// The court game's screen.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class CourtGameUI : public engine::Component {
 public:
  ENGINE_COMPONENT(CourtGameUI, void)
  static void Describe(engine::TypeBuilder<CourtGameUI>&) {}

  static inline engine::Handle<CourtGameUI> Inst;
  static void ShowWrong();
};

}  // namespace game
