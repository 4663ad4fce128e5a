#pragma once
// Post effect of a camera: the picture smeared outward from a centre point. A radius of 0 leaves
// the picture as it is; the blur camera pulses it to a negative radius (a pull toward the centre).
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {

class Camera;

class RadialBlur : public Component {
  ENGINE_COMPONENT(RadialBlur, void)
  static void Describe(TypeBuilder<RadialBlur>& t);

  float radius = 0;
  Vector2 center{0.5f, 0.5f};  // viewport point of the camera
  int samples = 8;

  // The camera it is applied to (on the same object), or null.
  Camera* camera() const;
  // Whether the backend has anything to do this frame.
  bool active() const { return isActiveAndEnabled() && radius != 0 && samples > 0; }
  void SetRadius(float r) { radius = r; }
};

}  // namespace engine
