#pragma once
// The engine-repair prop under a hood.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class MaintenanceEngine : public engine::Component {
 public:
  ENGINE_COMPONENT(MaintenanceEngine, void)
  static void Describe(engine::TypeBuilder<MaintenanceEngine>&) {}

  void Use();
  void SetActivate(bool able);
  void HideAllLine();
};

}  // namespace game
