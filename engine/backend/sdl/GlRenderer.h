#pragma once
// The desktop renderer of one engine: each frame the cameras in depth order (with their radial
// blur), then the interface and the ad overlay, into an offscreen frame of the engine's screen
// size; Present copies that frame to the window. Keeping the frame offscreen means a screenshot
// asked for between frames (the automation driver's) still reads the last frame whole.
#include <memory>
#include <string>

#include "engine/backend/sdl/FrameCapture.h"
#include "engine/core/Screen.h"

namespace engine {
class Engine;
}

namespace engine::sdl {

class GlDevice;
class GlRenderTarget;
class RadialBlurPass;
class SceneRenderer;
class UiRenderer;

class GlRenderer {
 public:
  // Needs a current OpenGL 3.3 core context; throws std::runtime_error when a shader fails.
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Draws the frame of `engine` (at its screen size).
  void RenderFrame(Engine& engine);
  // Copies the last frame to the window's frame buffer, as large as fits with its aspect kept
  // (black bars at the sides or above and below).
  void Present(int drawableWidth, int drawableHeight);
  // Where Present puts a frame of this size in a drawable of that size (origin bottom left).
  static Rect FitRect(int frameWidth, int frameHeight, int drawableWidth, int drawableHeight);
  // The last frame.
  Picture Capture() const;
  bool SaveScreenshot(const std::string& path, std::string* error) const;

  int width() const;
  int height() const;
  int lastDrawCalls() const { return lastDrawCalls_; }

 private:
  std::unique_ptr<GlDevice> device_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> ui_;
  std::unique_ptr<RadialBlurPass> blur_;
  std::unique_ptr<GlRenderTarget> frame_;
  int lastDrawCalls_ = 0;
};

}  // namespace engine::sdl
