#pragma once
// Rasterised glyphs of the fonts in use, packed in rows into one coverage texture. A glyph is
// rasterised once per font and pixel size; when the atlas is full it starts over.
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/backend/sdl/GlResource.h"

namespace engine {
class Font;
}

namespace engine::sdl {

struct GlyphQuad {
  // Offsets from the pen on the baseline to the bitmap's top-left, and its size, in pixels of
  // the rasterised size (y down).
  float xOffset = 0, yOffset = 0, width = 0, height = 0;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  bool empty = true;  // white space: nothing to draw
};

class GlyphAtlas {
 public:
  static constexpr int kSize = 1024;
  static constexpr int kMinPixels = 4;
  static constexpr int kMaxPixels = 160;

  GlyphAtlas();
  // `pixelSize` is rounded and clamped to [kMinPixels, kMaxPixels].
  const GlyphQuad& Glyph(const Font& font, char32_t codepoint, int pixelSize);
  static int ClampPixels(float pixelSize);
  GLuint texture() const { return texture_.get(); }
  int generation() const { return generation_; }

 private:
  bool Place(int w, int h, int& x, int& y);
  void Reset();

  GlTexture texture_;
  std::map<std::tuple<const Font*, int, char32_t>, GlyphQuad> glyphs_;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
  int generation_ = 0;
};

}  // namespace engine::sdl
