/*
 * Cuts a mesh's index list into spatially compact runs and picks the runs a camera needs. Split
 * runs once on the index list before upload and reorders it, so the parts it returns fit only that
 * reordered list. InView later tests each part's box with OutsideView and merges the survivors
 * into draw ranges.
 */
#include "engine/backend/sdl/MeshParts.h"

#include <algorithm>
#include <numeric>

#include "engine/backend/sdl/GlGeometry.h"

namespace engine::sdl {

namespace {

// Boxes only the vertices the indices name; indices past the vertex list are skipped. With none
// left, the result is a zero-size box at the origin.
Bounds BoundsOf(const std::vector<GlVertex>& vertices, const std::uint32_t* indices, size_t count) {
  Vector3 lo(0), hi(0);
  bool any = false;
  for (size_t i = 0; i < count; ++i) {
    if (indices[i] >= vertices.size()) continue;
    const Vector3& p = vertices[indices[i]].position;
    lo = any ? glm::min(lo, p) : p;
    hi = any ? glm::max(hi, p) : p;
    any = true;
  }
  return Bounds::FromMinMax(lo, hi);
}

}  // namespace

std::vector<MeshParts::Part> MeshParts::Split(const std::vector<GlVertex>& vertices, std::vector<std::uint32_t>& indices,
                                              int trianglesPerPart) {
  const size_t triangles = indices.size() / 3;
  const size_t per = static_cast<size_t>(std::max(trianglesPerPart, 1));
  // A small mesh keeps its index list untouched; an empty one yields a single part with no
  // indices.
  if (triangles <= per) return {{BoundsOf(vertices, indices.data(), indices.size()), 0, static_cast<int>(indices.size())}};
  // Triangles in order of their centres along the mesh's longest side.
  const Bounds all = BoundsOf(vertices, indices.data(), indices.size());
  const Vector3 size = all.size();
  const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
  // The sum of the three corners is not divided by three, since only the order matters for
  // sorting.
  std::vector<float> centre(triangles, 0.0f);
  for (size_t t = 0; t < triangles; ++t)
    for (size_t k = 0; k < 3; ++k)
      if (const std::uint32_t v = indices[t * 3 + k]; v < vertices.size()) centre[t] += vertices[v].position[axis];
  std::vector<size_t> order(triangles);
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return centre[a] < centre[b]; });
  // Within a part the triangles keep the order they came in, so that coplanar faces settle alike.
  std::vector<std::uint32_t> sorted;
  sorted.reserve(triangles * 3);
  std::vector<Part> parts;
  for (size_t first = 0; first < triangles; first += per) {
    const size_t last = std::min(first + per, triangles);
    // The slice holds triangle numbers, so sorting it restores their original order. With 2500
    // triangles and 1024 per part, the parts hold 1024, 1024 and 452 triangles and start at
    // indices 0, 3072 and 6144.
    std::sort(order.begin() + static_cast<std::ptrdiff_t>(first), order.begin() + static_cast<std::ptrdiff_t>(last));
    Part part;
    part.firstIndex = static_cast<int>(sorted.size());
    for (size_t i = first; i < last; ++i) sorted.insert(sorted.end(), indices.begin() + static_cast<std::ptrdiff_t>(order[i] * 3),
                                                      indices.begin() + static_cast<std::ptrdiff_t>(order[i] * 3 + 3));
    part.indexCount = static_cast<int>(sorted.size()) - part.firstIndex;
    part.bounds = BoundsOf(vertices, sorted.data() + part.firstIndex, static_cast<size_t>(part.indexCount));
    parts.push_back(part);
  }
  // Indices past the last whole triangle draw nothing and are left out.
  indices = std::move(sorted);
  return parts;
}

bool MeshParts::OutsideView(const Bounds& local, const Matrix4& modelViewProjection) {
  const Vector3 lo = local.min(), hi = local.max();
  // Bits of the sides each corner lies beyond; a side all eight share hides the box.
  unsigned shared = 0x3f;
  // Stops as soon as no side is shared. A box with some corners beyond the left side and the rest
  // beyond the top shares none and is kept, even if it cannot be seen.
  for (int i = 0; i < 8 && shared; ++i) {
    const Vector4 c = modelViewProjection * Vector4((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z, 1.0f);
    unsigned out = 0;
    if (c.x < -c.w) out |= 1;
    if (c.x > c.w) out |= 2;
    if (c.y < -c.w) out |= 4;
    if (c.y > c.w) out |= 8;
    if (c.z < -c.w) out |= 16;
    if (c.z > c.w) out |= 32;
    shared &= out;
  }
  return shared != 0;
}

std::vector<MeshParts::Range> MeshParts::InView(const std::vector<Part>& parts, const Matrix4& modelViewProjection) {
  std::vector<Range> ranges;
  for (const Part& p : parts) {
    if (OutsideView(p.bounds, modelViewProjection)) continue;
    // Relies on the parts being in index order, as Split returns them. Visible parts of 3072
    // indices at 0 and 3072 become one range of 6144.
    if (!ranges.empty() && ranges.back().firstIndex + ranges.back().indexCount == p.firstIndex)
      ranges.back().indexCount += p.indexCount;
    else
      ranges.push_back({p.firstIndex, p.indexCount});
  }
  return ranges;
}

}  // namespace engine::sdl
