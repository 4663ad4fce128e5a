/*
 * Copies the frame buffer into a Picture and saves pictures as PNG files. Read stores the rows top
 * down at four bytes a pixel, the layout that At indexes and WritePng passes on. Read needs a
 * current GL context on the calling thread.
 */
#include "engine/backend/sdl/FrameCapture.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>

namespace engine::sdl {

Color Picture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

Picture FrameCapture::Read(int width, int height) {
  Picture p;
  p.width = std::max(width, 0);
  p.height = std::max(height, 0);
  const size_t row = static_cast<size_t>(p.width) * 4;
  std::vector<std::uint8_t> bottomUp(row * static_cast<size_t>(p.height));
  // The buffer has no room for padding between rows. With an alignment of 8, a row 3 pixels wide
  // would take 16 bytes instead of 12 and overrun it.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, p.width, p.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  p.rgba.resize(bottomUp.size());
  // OpenGL's first row is the bottom one, so the rows are turned over: with height 3, row 0 comes
  // from row 2.
  for (int y = 0; y < p.height; ++y)
    std::copy_n(bottomUp.data() + row * static_cast<size_t>(p.height - 1 - y), row, p.rgba.data() + row * static_cast<size_t>(y));
  // The frame buffer's alpha is whatever blending left there; a screenshot is opaque.
  for (size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
  return p;
}

bool FrameCapture::WritePng(const Picture& picture, const std::string& path, std::string* error) {
  if (picture.width <= 0 || picture.height <= 0) {
    if (error) *error = "nothing drawn to save";
    return false;
  }
  std::error_code ec;
  const auto parent = std::filesystem::path(path).parent_path();
  // The result in ec is not looked at: without the directory the write below fails and reports the
  // error.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (!stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4)) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace engine::sdl
