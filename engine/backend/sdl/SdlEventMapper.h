#pragma once
// Turns SDL events into the engine's input: the left mouse button (or a finger, which SDL hands
// over as the mouse) is the primary pointer, Escape and the Android Back key are the back key,
// the close button quits and a new window size resizes the engine's screen.
#include "engine/math/Math.h"

union SDL_Event;

namespace engine {
class Engine;
}

namespace engine::sdl {

// Window coordinates (mouse events) against the frame's pixels (what the engine calls the
// screen). They differ on high-DPI displays, and when the upright frame is shown letterboxed in
// a wider window (full screen on a landscape display).
struct PixelScale {
  int windowWidth = 1, windowHeight = 1;
  int frameWidth = 1, frameHeight = 1;  // pixels
  // Where the frame shows, in window coordinates; an empty rect means the whole window.
  float viewX = 0, viewY = 0, viewWidth = 0, viewHeight = 0;

  static PixelScale Whole(int windowW, int windowH, int frameW, int frameH) { return {windowW, windowH, frameW, frameH}; }
};

class SdlEventMapper {
 public:
  void Apply(const SDL_Event& event, Engine& engine, const PixelScale& scale);
  // A window point as the frame pixel under it (its centre), origin bottom left.
  static Vector2 ToFramePixel(int x, int y, const PixelScale& scale);
  // The largest upright frame a drawable area holds: its height, and at most 9 wide for 16 high,
  // since the interface is laid out for phones held upright (taller is fine, wider is not).
  static void UprightFrame(int drawableWidth, int drawableHeight, int& frameWidth, int& frameHeight);

 private:
  bool held_ = false;
  float lastX_ = 0, lastY_ = 0;
};

}  // namespace engine::sdl
