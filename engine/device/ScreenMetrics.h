#pragma once
// The screen in pixels and its safe area (the part free of notches and rounded corners). The
// frame loop owns the real values and sets them here whenever the window changes.
namespace engine {

struct SafeArea {
  int x = 0;  // from the left
  int y = 0;  // from the top
  int width = 0;
  int height = 0;
  bool operator==(const SafeArea&) const = default;
};

class ScreenMetrics {
 public:
  // The portrait phone screen the layout is designed for.
  static constexpr int kDesignWidth = 1080;
  static constexpr int kDesignHeight = 1920;

  ScreenMetrics() : ScreenMetrics(kDesignWidth, kDesignHeight) {}
  ScreenMetrics(int width, int height);
  // A safe area reaching outside the screen is cut to it; one without a size is the whole screen.
  ScreenMetrics(int width, int height, SafeArea safeArea);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const SafeArea& Safe() const { return safe_; }
  bool HasNotch() const { return safe_ != SafeArea{0, 0, width_, height_}; }
  bool operator==(const ScreenMetrics&) const = default;

 private:
  int width_;
  int height_;
  SafeArea safe_;
};

}  // namespace engine
