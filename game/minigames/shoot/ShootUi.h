#pragma once
// The shoot-out's screen with its aiming progress.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class ShootUi : public engine::Component {
 public:
  ENGINE_COMPONENT(ShootUi, void)
  static void Describe(engine::TypeBuilder<ShootUi>&) {}

  static inline engine::Handle<ShootUi> Inst;
  static void ShowProgress();
  static void Close();
};

}  // namespace game
