/*
 * Owns the GL calls behind one indexed triangle mesh. The constructor records the vertex layout
 * once in the vertex array, Upload replaces the contents of both buffers, and Draw issues a run of
 * the stored indices. Upload sets the index count that Draw clamps against, so a geometry that was
 * never filled draws nothing.
 */
#include "engine/backend/sdl/GlGeometry.h"

#include <algorithm>
#include <cstddef>

namespace engine::sdl {

namespace {
// With a buffer bound, GL reads the pointer argument as a byte offset into that buffer.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }
}  // namespace

GlGeometry::GlGeometry() : vao_(GlVertexArray::Make()), vertices_(GlBuffer::Make()), indices_(GlBuffer::Make()) {
  glBindVertexArray(vao_.get());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
  // The index buffer binding is stored in the vertex array, so Upload and Draw reach it by binding
  // the array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
  const auto stride = static_cast<GLsizei>(sizeof(GlVertex));
  glEnableVertexAttribArray(0);
  // Locations 0 to 3 must match the names GlShader binds before linking.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(GlVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(GlVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(GlVertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(GlVertex, color)));
  glBindVertexArray(0);
}

void GlGeometry::Upload(const std::vector<GlVertex>& vertices, const std::vector<std::uint32_t>& indices, bool dynamic) {
  const GLenum usage = dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  glBindVertexArray(vao_.get());
  // Unlike the index buffer, this binding is not part of the vertex array and has to be made
  // again.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlVertex)), vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(), usage);
  glBindVertexArray(0);
  indexCount_ = static_cast<int>(indices.size());
}

void GlGeometry::Draw(int firstIndex, int indexCount) const {
  // A run past the end is cut short: with 36 indices, Draw(30, 12) draws 6, and a first index of
  // 40 becomes 36 and draws none.
  firstIndex = std::clamp(firstIndex, 0, indexCount_);
  indexCount = std::clamp(indexCount, 0, indexCount_ - firstIndex);
  if (indexCount == 0) return;
  glBindVertexArray(vao_.get());
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, Offset(static_cast<size_t>(firstIndex) * sizeof(std::uint32_t)));
  glBindVertexArray(0);
}

}  // namespace engine::sdl
