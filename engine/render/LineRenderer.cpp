/*
 * Holds a line's points and derives its world positions, width, colour and bounds from them.
 * Points are stored as given and useWorldSpace is applied when they are read, so switching the
 * flag changes where the line lies without converting any point.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Json.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& t) {
  t.Property("positions", &LineRenderer::positions, &LineRenderer::SetPositions)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("widthMultiplier", &LineRenderer::widthMultiplier)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor);
}

// A negative count is taken as 0, which empties the line.
void LineRenderer::SetPositionCount(int count) { positions_.resize(count > 0 ? static_cast<size_t>(count) : 0u); }

void LineRenderer::SetPosition(int index, const Vector3& p) {
  if (index < 0 || index >= positionCount()) {
    Log::Warning("line point ", index, " out of range on \"", gameObject() ? transform()->Path() : std::string("?"),
                 "\" (", positionCount(), " points)");
    return;
  }
  positions_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {0, 0, 0};
  return positions_[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  // Without an object there is no transform to apply, so the points come back as stored.
  if (useWorldSpace || !gameObject()) return positions_;
  const Matrix4 m = transform()->localToWorldMatrix();
  std::vector<Vector3> out;
  out.reserve(positions_.size());
  for (const Vector3& p : positions_) out.push_back(Vector3(m * Vector4(p, 1.0f)));
  return out;
}

// Widths 0.2 and 0.4 with multiplier 2 give 0.6 at t = 0.5; a t of 1.5 is clamped and gives the
// end width.
float LineRenderer::WidthAt(float t) const { return math::Lerp(startWidth, endWidth, math::Clamp01(t)) * widthMultiplier; }
Color LineRenderer::ColorAt(float t) const { return math::Lerp(startColor, endColor, math::Clamp01(t)); }

Bounds LineRenderer::localBounds() const {
  if (positions_.empty()) return {};
  // Starts from the first point so that the origin is not drawn into the box. The line's width is
  // not added.
  Bounds b(positions_[0], Vector3(0));
  for (const Vector3& p : positions_) b.Encapsulate(p);
  return b;
}

Bounds LineRenderer::bounds() const {
  // World-space points must not be carried through the object's transform, so their own box is
  // already the world box.
  if (!useWorldSpace) return Renderer::bounds();
  return localBounds();
}

}  // namespace engine
