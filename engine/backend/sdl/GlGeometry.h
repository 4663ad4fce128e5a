#pragma once
// Vertices and triangle indices in a vertex array, in the one layout every program reads:
// position, normal, texture coordinate, colour. Static meshes upload once; the interface,
// lines, particles and posed faces upload again each time they draw.
#include <cstdint>
#include <vector>

#include "engine/backend/sdl/GlResource.h"
#include "engine/math/Math.h"

namespace engine::sdl {

struct GlVertex {
  Vector3 position{0, 0, 0};
  Vector3 normal{0, 0, -1};
  Vector2 uv{0, 0};
  Color color = Color::White();
};

class GlGeometry {
 public:
  GlGeometry();
  // `dynamic` hints that the data changes every frame.
  void Upload(const std::vector<GlVertex>& vertices, const std::vector<std::uint32_t>& indices, bool dynamic);
  // Triangles of the index run [firstIndex, firstIndex + indexCount), or all of them.
  void Draw(int firstIndex, int indexCount) const;
  void Draw() const { Draw(0, indexCount_); }
  int indexCount() const { return indexCount_; }

 private:
  GlVertexArray vao_;
  GlBuffer vertices_;
  GlBuffer indices_;
  int indexCount_ = 0;
};

}  // namespace engine::sdl
