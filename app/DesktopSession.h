#pragma once
// The game in a window: SDL events into the engine's input each frame (the ad stand-in's
// overlay takes the touches while it shows), the frame drawn, shown and paced.
#include <memory>
#include <string>

#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/GlRenderer.h"
#include "engine/backend/sdl/SdlEventMapper.h"
#include "engine/backend/sdl/SdlWindow.h"

namespace engine {
class Engine;
}

namespace app {

class DesktopSession {
 public:
  DesktopSession(engine::Engine& engine, engine::sdl::SdlWindow& window);
  ~DesktopSession();
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  // Hands pending window events to the engine.
  void PumpEvents();
  // The real-time loop: until quit, or `frames` frames when positive. A screenshot goes to
  // `screenshot` after frame `screenshotFrame` when a path is given. Returns the exit code.
  int Run(int frames, const std::string& screenshot, int screenshotFrame);
  // Pumps events at the end of every frame, for loops that step the engine themselves.
  void PumpAfterEachFrame();

  engine::sdl::GlRenderer& renderer() { return *renderer_; }
  // The frame as it stands, as a PNG at `path` (the window's own frame is gone once shown).
  bool SaveScreenshot(const std::string& path, std::string* error);

 private:
  engine::sdl::PixelScale Scale() const;
  // True when the ad overlay took the event.
  bool OverlayTakes(const union SDL_Event& event);
  void MatchScreenToWindow();

  engine::Engine& engine_;
  engine::sdl::SdlWindow& window_;
  std::unique_ptr<engine::sdl::GlRenderer> renderer_;
  engine::sdl::SdlEventMapper mapper_;
  engine::sdl::FramePacer pacer_;
  int renderHook_ = 0;
  int pumpHook_ = 0;
};

}  // namespace app
