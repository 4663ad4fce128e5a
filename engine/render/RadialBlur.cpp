/*
 * Publishes the blur's settings and its radius setter under string names, and looks up the camera
 * on the component's own object at each call.
 */
#include "engine/render/RadialBlur.h"

#include "engine/core/GameObject.h"
#include "engine/math/Json.h"
#include "engine/render/Camera.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void RadialBlur::Describe(TypeBuilder<RadialBlur>& t) {
  t.Field("radius", &RadialBlur::radius).Field("center", &RadialBlur::center).Field("samples", &RadialBlur::samples)
      .Method("SetRadius", &RadialBlur::SetRadius);
}

Camera* RadialBlur::camera() const { return GetComponent<Camera>(); }

}  // namespace engine
