#pragma once
// Turns SDL events into the engine's input: the left mouse button (or a finger, which SDL hands
// over as the mouse) is the primary pointer, Escape and the Android Back key are the back key,
// the close button quits and a new window size resizes the engine's screen.
union SDL_Event;

namespace engine {
class Engine;
}

namespace engine::sdl {

// Window coordinates (mouse events) against drawable pixels (what the engine calls the screen);
// they differ on high-DPI displays.
struct PixelScale {
  int windowWidth = 1, windowHeight = 1;
  int drawableWidth = 1, drawableHeight = 1;
};

class SdlEventMapper {
 public:
  void Apply(const SDL_Event& event, Engine& engine, const PixelScale& scale);

 private:
  bool held_ = false;
  float lastX_ = 0, lastY_ = 0;
};

}  // namespace engine::sdl
