/*
 * Loads a TrueType file into memory and answers text measurements and glyph bitmaps from it
 * through stb_truetype. The constructor either fills impl_ completely or leaves it null, and the
 * measuring methods test that pointer to choose between real and fixed metrics. Metrics stay in
 * font units and are scaled by emScale and the requested size on each call, so one Font serves
 * every size. Get shares instances through a process-wide cache.
 */
#include "engine/ui/Font.h"

#include <fstream>
#include <map>
#include <mutex>

#include <stb_truetype.h>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace engine {

// info keeps pointers into data, so the bytes must live as long as it does and must not be resized
// after stbtt_InitFont.
struct Font::Impl {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  float emScale = 0;  // font units to ems
  int ascent = 0, descent = 0, lineGap = 0;
};

Font::Font(const std::string& path) : path_(path) {
  auto impl = std::make_unique<Impl>();
  std::ifstream in;
  if (RegularFileError(path).empty()) in.open(path, std::ios::binary | std::ios::ate);
  if (in) {
    const std::streamsize size = in.tellg();
    in.seekg(0);
    if (size > 0) {
      impl->data.resize(static_cast<size_t>(size));
      if (!in.read(reinterpret_cast<char*>(impl->data.data()), size)) impl->data.clear();
    }
  }
  // Index 0 takes the first font of a collection; an empty buffer skips the parser and goes
  // straight to the fallback.
  const int offset = impl->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) {
    Log::Warning("font ", path, " cannot be read; text is measured with fixed metrics");
    return;
  }
  impl->emScale = stbtt_ScaleForMappingEmToPixels(&impl->info, 1.0f);
  stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
  impl_ = std::move(impl);
}

Font::~Font() = default;

std::shared_ptr<const Font> Font::Get(const std::string& path) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const Font>> cache;
  const std::string key = path.empty() ? kDefaultPath : path;
  // The lock is held through loading, so two threads asking for one path share a single load. A
  // font that failed is cached too and is not tried again.
  std::lock_guard lock(mutex);
  auto& slot = cache[key];
  if (!slot) slot = std::make_shared<Font>(key);
  return slot;
}

float Font::Advance(char32_t cp, float size) const {
  if (!impl_) return size * 0.5f;
  int advance = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(cp), &advance, &bearing);
  // With 1000 units per em, an advance of 600 at size 20 gives 600 * 0.001 * 20 = 12.
  return static_cast<float>(advance) * impl_->emScale * size;
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
  if (!impl_) return 0;
  return static_cast<float>(stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(left), static_cast<int>(right))) *
         impl_->emScale * size;
}

float Font::Ascent(float size) const { return impl_ ? static_cast<float>(impl_->ascent) * impl_->emScale * size : size * 0.8f; }
float Font::Descent(float size) const { return impl_ ? static_cast<float>(impl_->descent) * impl_->emScale * size : size * -0.2f; }
float Font::LineHeight(float size) const {
  if (!impl_) return size;
  // Descent is negative, so subtracting it adds the depth below the baseline: 800, -200 and a gap
  // of 100 make 1100 units.
  return static_cast<float>(impl_->ascent - impl_->descent + impl_->lineGap) * impl_->emScale * size;
}

Font::GlyphBitmap Font::Rasterize(char32_t cp, float pixelSize) const {
  GlyphBitmap g;
  if (!impl_ || pixelSize <= 0) return g;
  const float scale = impl_->emScale * pixelSize;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetCodepointBitmapBox(&impl_->info, static_cast<int>(cp), scale, scale, &x0, &y0, &x1, &y1);
  g.width = x1 - x0;
  g.height = y1 - y0;
  g.xOffset = x0;
  g.yOffset = y0;
  // A blank glyph such as a space has an empty box and returns without pixels.
  if (g.width <= 0 || g.height <= 0) return g;
  g.pixels.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.height));
  stbtt_MakeCodepointBitmap(&impl_->info, g.pixels.data(), g.width, g.height, g.width, scale, scale, static_cast<int>(cp));
  return g;
}

}  // namespace engine
