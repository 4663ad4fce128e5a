#include "engine/device/ScreenMetrics.h"

#include <algorithm>

namespace engine {

ScreenMetrics::ScreenMetrics(int width, int height) : ScreenMetrics(width, height, SafeArea{0, 0, width, height}) {}

ScreenMetrics::ScreenMetrics(int width, int height, SafeArea safeArea)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  // A minimised window reports 0 x 0; keep a 1-pixel screen so layout never divides by zero.
  // A safe area without a size is one the platform does not know: the whole screen.
  if (safeArea.width <= 0 || safeArea.height <= 0) safeArea = {0, 0, width_, height_};
  int left = std::clamp(safeArea.x, 0, width_);
  int top = std::clamp(safeArea.y, 0, height_);
  int right = std::clamp(safeArea.x + std::max(safeArea.width, 0), left, width_);
  int bottom = std::clamp(safeArea.y + std::max(safeArea.height, 0), top, height_);
  safe_ = {left, top, right - left, bottom - top};
}

}  // namespace engine
