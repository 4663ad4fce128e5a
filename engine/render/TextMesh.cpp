/*
 * Estimates a text block's size from its character and line counts, then places the box around the
 * anchor. The anchor's number is row * 3 + column, so reordering the enum would break localBounds
 * and stored indices.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/math/Json.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void TextMesh::Describe(TypeBuilder<TextMesh>& t) {
  t.Field("text", &TextMesh::text)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("lineSpacing", &TextMesh::lineSpacing)
      .Field("color", &TextMesh::color)
      .Property("anchor", &TextMesh::anchorIndex, &TextMesh::SetAnchorIndex);
}

// Out-of-range numbers go to the nearest end: -1 becomes 0 and 12 becomes 8.
void TextMesh::SetAnchorIndex(int a) { anchor = static_cast<TextMeshAnchor>(std::clamp(a, 0, 8)); }

Vector2 TextMesh::BlockSize() const {
  // Empty text has no lines and so no size, while a trailing newline counts as one more line.
  size_t longest = 0, lines = text.empty() ? 0 : 1, current = 0;
  for (char c : text) {
    if (c == '\n') {
      ++lines;
      current = 0;
      continue;
    }
    // Count code points, not bytes, so plates in any script measure alike.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) longest = std::max(longest, ++current);
  }
  // "AB\nC" at font size 20, with the other settings at 1, has scale 2: width 2 * 0.1 * 2 = 0.4,
  // height 2 * 0.1 * 2 * 2 = 0.8.
  const float scale = characterSize * static_cast<float>(fontSize > 0 ? fontSize : 10) / 10.0f;
  return {static_cast<float>(longest) * kAdvance * scale,
          static_cast<float>(lines) * kAdvance * 2 * scale * lineSpacing};
}

Bounds TextMesh::localBounds() const {
  const Vector2 s = BlockSize();
  const int a = anchorIndex();
  // The anchor is the point of the block that sits at the object's origin.
  const float x = (a % 3 == 0) ? s.x * 0.5f : (a % 3 == 1 ? 0.0f : -s.x * 0.5f);
  // UpperRight is 2: column 2 and row 0 shift the centre by minus half the width and height, so
  // the block lies left of and below the origin.
  const float y = (a / 3 == 0) ? -s.y * 0.5f : (a / 3 == 1 ? 0.0f : s.y * 0.5f);
  return Bounds({x, y, 0}, {s.x, s.y, 0});
}

}  // namespace engine
