#pragma once
// The desktop window: SDL's video system, one resizable high-DPI window and its OpenGL 3.3 core
// context, made current on this thread. Owns all three and gives them back in reverse order.
#include <memory>
#include <string>

struct SDL_Window;

namespace engine::sdl {

struct WindowOptions {
  std::string title = "Checkpoint";
  int width = 540;  // the 1080x1920 design at half size, upright
  int height = 960;
  bool fullscreen = false;
  bool vsync = true;
  bool hidden = false;  // tests and benchmarks draw without showing the window
  // Multisampling of the window's frame buffer (smooth edges); 0 for none. Where the driver
  // offers none, the window opens without; on a software rasteriser too, unless asked for
  // there (it more than doubles the frame time of Mesa's llvmpipe at 1080x1920).
  int samples = 4;
  bool samplesOnSoftware = false;
};

class SdlWindow {
  struct Key {
    explicit Key() = default;
  };

 public:
  explicit SdlWindow(Key) {}
  // Null with `error` set when there is no display or no OpenGL 3.3 core context.
  static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string* error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Window size in screen coordinates (what mouse events use) and in pixels (what GL draws).
  void WindowSize(int& w, int& h) const;
  void DrawableSize(int& w, int& h) const;
  bool vsync() const { return vsync_; }
  // The samples per pixel the window's frame buffer got (0: not multisampled).
  int samples() const { return samples_; }
  void Swap();
  SDL_Window* handle() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool vsync_ = false;
  int samples_ = 0;
  bool videoInit_ = false;
};

}  // namespace engine::sdl
