/*
 * Decodes a picture file into RGBA8 pixels held in memory and reads single pixels back as float
 * colours.
 */
#include "engine/resources/Texture.h"

#include <stb_image.h>

#include "engine/core/FileRead.h"

namespace engine {

// Does not check sizes: rgba must hold width * height * 4 bytes, because PixelAt bounds its reads
// by width and height alone.
Texture::Texture(std::string path, int width, int height, std::vector<std::uint8_t> rgba)
    : path_(std::move(path)), width_(width), height_(height), pixels_(std::move(rgba)) {}

std::shared_ptr<Texture> Texture::FromFile(const std::string& resourcePath, const std::string& file, std::string* error) {
  if (const std::string why = RegularFileError(file); !why.empty()) {
    if (error) *error = "cannot use picture " + file + " " + why;
    return nullptr;
  }
  int w = 0, h = 0, channels = 0;
  // Always four channels, so every consumer can assume RGBA8.
  std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(file.c_str(), &w, &h, &channels, 4), stbi_image_free);
  if (!data || w <= 0 || h <= 0) {
    if (error) *error = "cannot decode picture " + file + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown error");
    return nullptr;
  }
  // Widened before multiplying, since 30000 by 30000 by 4 would overflow an int.
  const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
  // The texture owns this copy; the decoder's buffer is freed on return.
  std::vector<std::uint8_t> pixels(data.get(), data.get() + bytes);
  return std::make_shared<Texture>(resourcePath, w, h, std::move(pixels));
}

Color Texture::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0, 0, 0, 0);
  // Four bytes per pixel, row by row: in a picture 4 wide, (1, 2) starts at (2 * 4 + 1) * 4 = 36.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return Color(pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f);
}

}  // namespace engine
