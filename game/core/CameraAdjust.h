#pragma once
// Widens the main camera's field of view once on screens taller than the 1080 x 1920 design.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class CameraAdjust : public engine::Component {
 public:
  ENGINE_COMPONENT(CameraAdjust, void)
  static void Describe(engine::TypeBuilder<CameraAdjust>&) {}
  // The factor for a screen of this size (1 at the design ratio or wider).
  static float FieldOfViewFactor(int width, int height);

 protected:
  void Start() override;
};

}  // namespace game
