#pragma once
// The water cannon of the car-fire game.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class WaterGun : public engine::Component {
 public:
  ENGINE_COMPONENT(WaterGun, void)
  static void Describe(engine::TypeBuilder<WaterGun>&) {}

  static inline engine::Handle<WaterGun> Inst;
  static void SetVisible(bool able);
};

}  // namespace game
