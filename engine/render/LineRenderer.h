#pragma once
// A polyline of points with a width and a colour gradient from the first point to the last.
// Points are world positions, or positions in the object's own space (which is how a line inside
// an interface canvas follows its rectangle).
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
  ENGINE_COMPONENT(LineRenderer, Renderer)
  static void Describe(TypeBuilder<LineRenderer>& t);

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Growing keeps the points there are and adds points at the origin.
  void SetPositionCount(int count);
  // An index out of range is ignored with a warning (the line never grows by itself).
  void SetPosition(int index, const Vector3& p);
  // (0, 0, 0) for an index out of range.
  Vector3 GetPosition(int index) const;
  const std::vector<Vector3>& positions() const { return positions_; }
  void SetPositions(const std::vector<Vector3>& points) { positions_ = points; }
  // Every point in world space, whatever the line's space.
  std::vector<Vector3> WorldPositions() const;

  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  float widthMultiplier = 1;
  Color startColor = Color::White();
  Color endColor = Color::White();

  // Width and colour at t in 0..1 along the line.
  float WidthAt(float t) const;
  Color ColorAt(float t) const;

  Bounds bounds() const override;
  Bounds localBounds() const override;
  int defaultRenderQueue() const override { return Material::kTransparentQueue; }

 private:
  std::vector<Vector3> positions_{{0, 0, 0}, {0, 0, 1}};
};

}  // namespace engine
