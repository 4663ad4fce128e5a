#pragma once
// The car-cut game's screen: one slot per loot item inside the car's panels.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class CarCutUI : public engine::Component {
 public:
  ENGINE_COMPONENT(CarCutUI, void)
  static void Describe(engine::TypeBuilder<CarCutUI>&) {}

  static inline engine::Handle<CarCutUI> Inst;
  static CarCutUI* Create();
  static void SetItem(int num);
  static void Close();
};

}  // namespace game
