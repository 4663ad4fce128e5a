/*
 * Uploads RGBA pixels as OpenGL textures and hands out their ids and sizes by resource path. Get
 * fills the path map on a miss, while the white pixel and soft dot are made in the constructor and
 * stay outside the map. A GL context must be current before the cache is constructed.
 */
#include "engine/backend/sdl/GlTextureCache.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/Resources.h"

namespace engine::sdl {

GlTexture GlTextureCache::UploadRgba(int width, int height, const std::vector<std::uint8_t>& rgba, bool smooth) {
  GlTexture t = GlTexture::Make();
  glBindTexture(GL_TEXTURE_2D, t.get());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The mipmapped minifying filter needs the whole mip chain; without it the texture would be
  // incomplete.
  if (smooth) glGenerateMipmap(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, 0);
  return t;
}

GlTextureCache::GlTextureCache() {
  whiteTexture_ = UploadRgba(1, 1, {255, 255, 255, 255}, false);
  white_ = {whiteTexture_.get(), 1, 1, false};
  constexpr int kDot = 32;
  std::vector<std::uint8_t> dot(kDot * kDot * 4, 255);
  for (int y = 0; y < kDot; ++y)
    for (int x = 0; x < kDot; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / kDot * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / kDot * 2 - 1;
      const float d = std::sqrt(dx * dx + dy * dy);
      // Alpha stays full out to d = 0.6, then falls to 0 at the rim; d = 0.8 gives 0.5, stored as
      // 127.
      const float a = std::clamp((1 - d) * 2.5f, 0.0f, 1.0f);
      dot[static_cast<size_t>(y * kDot + x) * 4 + 3] = static_cast<std::uint8_t>(a * 255);
    }
  dotTexture_ = UploadRgba(kDot, kDot, dot, true);
  dot_ = {dotTexture_.get(), kDot, kDot, true};
}

const GlTextureInfo& GlTextureCache::Get(const std::string& path) {
  if (path.empty()) return white_;
  auto it = entries_.find(path);
  if (it != entries_.end()) return it->second.info;
  Entry e;
  // Failed paths are stored with the white info too, which is what stops a second load.
  e.info = white_;
  if (auto tex = Resources::LoadTexture(path)) {
    e.texture = UploadRgba(tex->width(), tex->height(), tex->pixels(), true);
    e.info = {e.texture.get(), tex->width(), tex->height(), true};
  }
  return entries_.emplace(path, std::move(e)).first->second.info;
}

// References that Get returned for stored paths dangle after this.
void GlTextureCache::Clear() { entries_.clear(); }

}  // namespace engine::sdl
