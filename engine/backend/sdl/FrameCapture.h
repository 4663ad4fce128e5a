#pragma once
// Reads the frame back from the bound frame buffer and writes it as a PNG: screenshots for
// people, for the automation driver and for the rendering tests that check pixels.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine::sdl {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top, as PNG files keep them
  // (x, y) with y from the top; transparent black outside.
  Color At(int x, int y) const;
};

class FrameCapture {
 public:
  // The current read buffer (the back buffer of the frame just drawn, before the swap).
  static Picture Read(int width, int height);
  // Creates missing folders; false with `error` set when it cannot write.
  static bool WritePng(const Picture& picture, const std::string& path, std::string* error);
};

}  // namespace engine::sdl
