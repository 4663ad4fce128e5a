#pragma once
// A waypoint of the fleeing car's path; only its position counts.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class AiPathPos : public engine::Component {
 public:
  ENGINE_COMPONENT(AiPathPos, void)
  static void Describe(engine::TypeBuilder<AiPathPos>&) {}
};

}  // namespace game
