#pragma once
// Pictures on the GPU by resource path, uploaded on first use. A path that does not load draws
// as plain white (tinted by its colour), so a missing picture shows as a coloured box rather than
// as nothing; it is asked for once, not every frame.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/GlResource.h"

namespace engine::sdl {

struct GlTextureInfo {
  GLuint id = 0;
  int width = 1, height = 1;
  bool loaded = false;  // false for the white stand-in
};

class GlTextureCache {
 public:
  GlTextureCache();
  const GlTextureInfo& Get(const std::string& path);
  const GlTextureInfo& white() const { return white_; }
  // A round spot fading to its rim, for particles.
  const GlTextureInfo& softDot() const { return dot_; }
  void Clear();

  static GlTexture UploadRgba(int width, int height, const std::vector<std::uint8_t>& rgba, bool smooth);

 private:
  struct Entry {
    GlTexture texture;
    GlTextureInfo info;
  };
  std::unordered_map<std::string, Entry> entries_;
  GlTexture whiteTexture_, dotTexture_;
  GlTextureInfo white_, dot_;
};

}  // namespace engine::sdl
