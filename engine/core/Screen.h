#pragma once
// Size of the screen (window or headless target) in pixels, and its safe area.
#include "engine/math/Math.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool operator==(const Rect&) const = default;
};

struct ScreenState {
  int width = 1080;
  int height = 1920;
  float dpi = 160;
  Rect safeArea{0, 0, 1080, 1920};
  void Resize(int w, int h) {
    width = w;
    height = h;
    safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  }
};

// Static view of the current engine's screen, for game code.
class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static Rect safeArea();
};

}  // namespace engine
