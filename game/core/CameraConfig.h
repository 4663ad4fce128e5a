#pragma once
// Camera settings of the scene; nothing reads them.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class CameraConfig : public engine::Component {
 public:
  ENGINE_COMPONENT(CameraConfig, void)
  static void Describe(engine::TypeBuilder<CameraConfig>& t);
  float MoveTime = 0;
};

}  // namespace game
