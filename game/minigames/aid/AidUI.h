#pragma once
// The first-aid game's screen, over the driver and the sick person.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class Peaple;

class AidUI : public engine::Component {
 public:
  ENGINE_COMPONENT(AidUI, void)
  static void Describe(engine::TypeBuilder<AidUI>&) {}

  static inline engine::Handle<AidUI> Inst;
  static AidUI* Create(Peaple* driver, Peaple* sick);
};

}  // namespace game
