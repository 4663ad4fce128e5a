/*
 * Works out the shadow's ellipse by bringing each child renderer's box into this object's frame,
 * merging their x and z ranges, and carrying the centre and two half axes back to world space.
 */
#include "engine/render/BlobShadow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void BlobShadow::Describe(TypeBuilder<BlobShadow>& t) {
  t.Field("scale", &BlobShadow::scale).Field("strength", &BlobShadow::strength);
}

BlobShadow::Footprint BlobShadow::ComputeFootprint() const {
  Footprint f;
  const Transform* self = transform();
  const Matrix4 toSelf = self->worldToLocalMatrix();
  Vector2 lo{0, 0}, hi{0, 0};
  for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>()) {
    if (!r->isActiveAndEnabled()) continue;
    const Bounds local = r->localBounds();
    if (local.extents == Vector3(0)) continue;
    // The renderer's box in this object's frame.
    const Bounds b = local.Transformed(toSelf * r->transform()->localToWorldMatrix());
    const Vector2 bl{b.min().x, b.min().z}, bh{b.max().x, b.max().z};
    // The first box replaces the zero start values; otherwise the object's origin would be forced
    // into the footprint.
    lo = f.empty ? bl : glm::min(lo, bl);
    hi = f.empty ? bh : glm::max(hi, bh);
    f.empty = false;
  }
  if (f.empty) return f;
  // A range of -1 to 3 at scale 1.15 gives a middle of 1 and a half size of 2.3. A negative scale
  // counts as 0.
  const Vector2 mid = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f * std::max(scale, 0.0f);
  const Matrix4 toWorld = self->localToWorldMatrix();
  f.center = Vector3(toWorld * Vector4(mid.x, 0, mid.y, 1));
  // Flat on the ground whatever the object's tilt: only its heading turns the blob.
  auto flat = [](Vector3 v) { return Vector3(v.x, 0, v.z); };
  // With w = 0 the matrix turns and scales the axis without adding the object's position.
  f.halfX = flat(Vector3(toWorld * Vector4(half.x, 0, 0, 0)));
  f.halfZ = flat(Vector3(toWorld * Vector4(0, 0, half.y, 0)));
  return f;
}

}  // namespace engine
