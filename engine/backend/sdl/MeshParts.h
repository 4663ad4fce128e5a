#pragma once
// What the 3D pass needs to leave out what a camera cannot see. A mesh too large to draw whole
// where only some of it shows (a road that runs to the horizon, a long row of kerbs) is split on
// upload into parts along its longest side, each a run of its index list with its own box; the
// pass draws only the parts whose box reaches into the view, and none of a mesh whose box lies
// outside. Nothing that can show is left out: a box is dropped only when all its corners lie
// beyond one side of the view.
#include <cstdint>
#include <vector>

#include "engine/render/Bounds.h"

namespace engine::sdl {

struct GlVertex;

class MeshParts {
 public:
  struct Part {
    Bounds bounds;  // in the mesh's own space
    int firstIndex = 0;
    int indexCount = 0;
  };
  // A run of the index list to draw.
  struct Range {
    int firstIndex = 0;
    int indexCount = 0;
  };

  // Reorders the triangles of `indices` into parts of at most `trianglesPerPart` (triangles in
  // one part keep their order); a mesh of no more than that is one part.
  static std::vector<Part> Split(const std::vector<GlVertex>& vertices, std::vector<std::uint32_t>& indices, int trianglesPerPart);
  // Whether the box `local`, carried by `modelViewProjection` into clip space, lies wholly
  // outside the view (all eight corners beyond one of its six sides).
  static bool OutsideView(const Bounds& local, const Matrix4& modelViewProjection);
  // The runs of the index list to draw for the parts in view, neighbouring parts joined.
  static std::vector<Range> InView(const std::vector<Part>& parts, const Matrix4& modelViewProjection);
};

}  // namespace engine::sdl
