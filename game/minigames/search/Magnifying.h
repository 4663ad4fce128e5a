#pragma once
// The search magnifier; its four markers bound the lens.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class Magnifying : public engine::Component {
 public:
  ENGINE_COMPONENT(Magnifying, void)
  static void Describe(engine::TypeBuilder<Magnifying>& t);

  static inline engine::Handle<Magnifying> Inst;
  engine::Handle<engine::Transform> cheakLeft;
  engine::Handle<engine::Transform> cheakRight;
  engine::Handle<engine::Transform> cheakBottom;
  engine::Handle<engine::Transform> cheakTop;
  static void SetVisible(bool able);
};

}  // namespace game
