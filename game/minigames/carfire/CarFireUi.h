#pragma once
// The car-fire game's screen.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class CarFireUi : public engine::Component {
 public:
  ENGINE_COMPONENT(CarFireUi, void)
  static void Describe(engine::TypeBuilder<CarFireUi>&) {}

  static inline engine::Handle<CarFireUi> Inst;
  static CarFireUi* Create(int fireNum);
  static void Close();
};

}  // namespace game
