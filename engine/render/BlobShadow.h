#pragma once
// A soft round shadow on the ground under an object (a car, a person): the footprint of the
// renderers below it, in the object's own frame so it turns with the object, laid at the height
// of the object's origin (where it stands). Drawn by the renderer when the scene's light casts
// shadows; a blob costs one small quad, where a shadow map would cost a pass over every caster
// and a lookup in every lit pixel.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {

class BlobShadow : public Component {
  ENGINE_COMPONENT(BlobShadow, void)
  static void Describe(TypeBuilder<BlobShadow>& t);

  float scale = 1.15f;     // the blob's size over the footprint's
  float strength = 1;      // times the light's shadow strength

  struct Footprint {
    Vector3 center{0, 0, 0};  // on the ground, in world space
    Vector3 halfX{0, 0, 0};   // world-space half axes of the ellipse on the ground
    Vector3 halfZ{0, 0, 0};
    bool empty = true;
  };
  // The ellipse under the active renderers below this object; empty when there are none.
  Footprint ComputeFootprint() const;
};

}  // namespace engine
