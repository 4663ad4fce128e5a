#pragma once
// A decoded picture: RGBA8 pixels, rows from the top, with the resource path it came from.
// Shared read-only between everyone who loaded the same path (see Resources::LoadTexture).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Texture {
 public:
  Texture(std::string path, int width, int height, std::vector<std::uint8_t> rgba);

  // Decodes a PNG (or any picture stb_image reads) file; null with `error` set when it cannot.
  static std::shared_ptr<Texture> FromFile(const std::string& resourcePath, const std::string& file, std::string* error);

  const std::string& path() const { return path_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // width * height * 4 bytes.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // The pixel at (x, y), y from the top; transparent black outside the picture.
  Color PixelAt(int x, int y) const;

 private:
  std::string path_;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
