#pragma once
// An axis-aligned box given by its centre and half size, as renderers and meshes report it.
#include <algorithm>

#include "engine/math/Math.h"

namespace engine {

struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 extents{0, 0, 0};

  Bounds() = default;
  Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}
  static Bounds FromMinMax(const Vector3& lo, const Vector3& hi) { return Bounds((lo + hi) * 0.5f, hi - lo); }

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void Encapsulate(const Vector3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
  void Encapsulate(const Bounds& b) { *this = FromMinMax(glm::min(min(), b.min()), glm::max(max(), b.max())); }
  bool Contains(const Vector3& p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
  }
  // The world box around this local box carried by `m` (all eight corners).
  Bounds Transformed(const Matrix4& m) const {
    const Vector3 lo = min(), hi = max();
    Bounds out;
    for (int i = 0; i < 8; ++i) {
      const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
      const Vector3 w = Vector3(m * Vector4(corner, 1.0f));
      if (i == 0)
        out = Bounds(w, Vector3(0));
      else
        out.Encapsulate(w);
    }
    return out;
  }
};

}  // namespace engine
