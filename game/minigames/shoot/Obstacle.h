#pragma once
// The shoot-out's cover: the officer's spot and the camera's.
// The level calls these; the game itself fills them in, and until then they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class Obstacle : public engine::Component {
 public:
  ENGINE_COMPONENT(Obstacle, void)
  static void Describe(engine::TypeBuilder<Obstacle>&) {}

  static inline engine::Handle<Obstacle> Inst;
  static void MoveTarget();
  static void SetStop();
};

}  // namespace game
