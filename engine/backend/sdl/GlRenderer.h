#pragma once
// The desktop renderer of one engine: each frame the cameras in depth order (with their radial
// blur), then the interface and the ad overlay. The window's frame is drawn straight into its
// back buffer when the drawable has the engine's screen size (the usual case: a clear and a copy
// of two million pixels less on a software rasteriser); otherwise into an offscreen frame that
// Present fits into the window. Screenshots and tests draw into the offscreen frame and read it.
#include <cstdint>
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

  // Draws the frame of `engine` (at its screen size) into the offscreen frame.
  void RenderFrame(Engine& engine);
  // Draws the frame of `engine` into the window's frame buffer of that drawable size: straight
  // there when the sizes match, else offscreen and fitted in by Present.
  void RenderToWindow(Engine& engine, int drawableWidth, int drawableHeight);
  // Copies the last frame to the window's frame buffer, as large as fits with its aspect kept
  // (black bars at the sides or above and below).
  void Present(int drawableWidth, int drawableHeight);
  // Where Present puts a frame of this size in a drawable of that size (origin bottom left).
  static Rect FitRect(int frameWidth, int frameHeight, int drawableWidth, int drawableHeight);
  // The last frame drawn offscreen (RenderFrame).
  Picture Capture() const;
  bool SaveScreenshot(const std::string& path, std::string* error) const;

  int width() const;
  int height() const;
  int lastDrawCalls() const { return lastDrawCalls_; }
  // Triangles the last frame sent to the rasteriser (what the views left out not counted).
  std::int64_t lastTriangles() const { return lastTriangles_; }

 private:
  std::unique_ptr<GlDevice> device_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> ui_;
  std::unique_ptr<RadialBlurPass> blur_;
  std::unique_ptr<GlRenderTarget> frame_;
  int lastDrawCalls_ = 0;
  std::int64_t lastTriangles_ = 0;

  // Draws the frame into `target` (0: the window), w x h pixels.
  void Draw(Engine& engine, unsigned int target, int w, int h);
};

}  // namespace engine::sdl
