#pragma once
// A TrueType font: metrics for laying out text headless, and glyph bitmaps for the renderer.
// Sizes are in canvas units per em (a text's font size). A font that cannot be read falls back to
// fixed metrics (half an em per character) with one warning, so layout never fails on it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Font {
 public:
  // The interface font of the game.
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // Shared, loaded on first use; "" is the default font.
  static std::shared_ptr<const Font> Get(const std::string& path = "");

  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool loaded() const { return impl_ != nullptr; }
  const std::string& path() const { return path_; }

  float Advance(char32_t codepoint, float size) const;
  float Kerning(char32_t left, char32_t right, float size) const;
  float Ascent(float size) const;
  float Descent(float size) const;  // negative: below the baseline
  // Baseline to baseline.
  float LineHeight(float size) const;

  struct GlyphBitmap {
    int width = 0, height = 0;
    int xOffset = 0, yOffset = 0;  // from the pen position on the baseline to the top-left, y down
    std::vector<uint8_t> pixels;   // coverage, row by row
  };
  GlyphBitmap Rasterize(char32_t codepoint, float pixelSize) const;

 private:
  struct Impl;
  std::string path_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
