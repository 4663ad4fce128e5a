/*
 * Rasterises glyphs on demand, packs them into one single-channel texture and returns their
 * offsets and texture coordinates. Glyph looks in the map first and on a miss asks Place for room,
 * then uploads the bitmap there. When no room is left, Reset forgets every glyph and raises the
 * generation; quads handed out earlier then point at space that is being reused.
 */
#include "engine/backend/sdl/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Font.h"

namespace engine::sdl {

namespace {

// A hollow box, for characters the font has no drawing of.
std::vector<std::uint8_t> FallbackBox(int w, int h) {
  std::vector<std::uint8_t> px(static_cast<size_t>(w * h), 0);
  const int t = std::max(1, w / 8);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (x < t || y < t || x >= w - t || y >= h - t) px[static_cast<size_t>(y * w + x)] = 255;
  return px;
}

bool IsSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == U'\n' || cp == U'\r' || cp == 0x3000 || cp == 0xA0; }

}  // namespace

GlyphAtlas::GlyphAtlas() : texture_(GlTexture::Make()) {
  glBindTexture(GL_TEXTURE_2D, texture_.get());
  std::vector<std::uint8_t> zero(static_cast<size_t>(kSize) * kSize, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
}

int GlyphAtlas::ClampPixels(float pixelSize) {
  return std::clamp(static_cast<int>(std::lround(pixelSize)), kMinPixels, kMaxPixels);
}

void GlyphAtlas::Reset() {
  glyphs_.clear();
  penX_ = penY_ = 1;
  rowHeight_ = 0;
  ++generation_;
}

// Fills rows from the top left with one pixel between glyphs. A 30x20 glyph placed at (1, 1) moves
// the pen to x = 32, and if it is the tallest of its row the next row starts at y = 22. False
// means the bitmap is too large or the rows are used up.
bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
  if (w + 2 > kSize || h + 2 > kSize) return false;
  if (penX_ + w + 1 > kSize) {
    penX_ = 1;
    penY_ += rowHeight_ + 1;
    rowHeight_ = 0;
  }
  if (penY_ + h + 1 > kSize) return false;
  x = penX_;
  y = penY_;
  penX_ += w + 1;
  rowHeight_ = std::max(rowHeight_, h);
  return true;
}

const GlyphQuad& GlyphAtlas::Glyph(const Font& font, char32_t codepoint, int pixelSize) {
  // Clamped before the key is built, so sizes beyond the limits share one entry.
  pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
  const auto key = std::make_tuple(&font, pixelSize, codepoint);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

  GlyphQuad q;
  if (!IsSpace(codepoint)) {
    Font::GlyphBitmap bmp = font.Rasterize(codepoint, static_cast<float>(pixelSize));
    if (bmp.width <= 0 || bmp.height <= 0) {
      // A font that cannot be read, or a drawing-less glyph that is not white space.
      bmp.width = std::max(2, pixelSize / 2);
      // At 48 pixels the box is 24 wide and 33 high, and the negative offset stands it on the
      // baseline.
      bmp.height = std::max(2, pixelSize * 7 / 10);
      bmp.xOffset = pixelSize / 16;
      bmp.yOffset = -bmp.height;
      bmp.pixels = FallbackBox(bmp.width, bmp.height);
    }
    int x = 0, y = 0;
    if (!Place(bmp.width, bmp.height, x, y)) {
      Reset();
      // Failing on an emptied atlas means the bitmap can never fit; the default quad is stored,
      // marked empty, and draws nothing.
      if (!Place(bmp.width, bmp.height, x, y)) return glyphs_[key];
    }
    glBindTexture(GL_TEXTURE_2D, texture_.get());
    // Rows are tightly packed at one byte a pixel; the default alignment of 4 would skew widths
    // that are not multiples of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bmp.width, bmp.height, GL_RED, GL_UNSIGNED_BYTE, bmp.pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    const float inv = 1.0f / kSize;
    q = {static_cast<float>(bmp.xOffset), static_cast<float>(bmp.yOffset), static_cast<float>(bmp.width), static_cast<float>(bmp.height),
         static_cast<float>(x) * inv, static_cast<float>(y) * inv, static_cast<float>(x + bmp.width) * inv,
         static_cast<float>(y + bmp.height) * inv, false};
  }
  return glyphs_.emplace(key, q).first->second;
}

}  // namespace engine::sdl
