#include "app/DesktopSession.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "engine/backend/sdl/UiRenderer.h"
#include "engine/core/Engine.h"
#include "engine/sdk/SdkServices.h"

namespace app {

using engine::sdl::PixelScale;

DesktopSession::DesktopSession(engine::Engine& engine, engine::sdl::SdlWindow& window)
    : engine_(engine), window_(window), renderer_(std::make_unique<engine::sdl::GlRenderer>()) {
  MatchScreenToWindow();
  renderHook_ = engine_.AddHook(engine::FramePhase::Render, [this] {
    renderer_->RenderFrame(engine_);
    int w = 0, h = 0;
    window_.DrawableSize(w, h);
    renderer_->Present(w, h);
    window_.Swap();
  });
}

DesktopSession::~DesktopSession() {
  engine_.RemoveHook(renderHook_);
  if (pumpHook_) engine_.RemoveHook(pumpHook_);
}

PixelScale DesktopSession::Scale() const {
  PixelScale s;
  window_.WindowSize(s.windowWidth, s.windowHeight);
  window_.DrawableSize(s.drawableWidth, s.drawableHeight);
  return s;
}

void DesktopSession::MatchScreenToWindow() {
  const PixelScale s = Scale();
  if (engine_.screen().width != s.drawableWidth || engine_.screen().height != s.drawableHeight)
    engine_.screen().Resize(s.drawableWidth, s.drawableHeight);
}

bool DesktopSession::OverlayTakes(const SDL_Event& event) {
  auto* sdk = engine_.FindService<engine::SdkServices>();
  if (!sdk || !sdk->ads().Overlay().IsShowing()) return false;
  if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
    const PixelScale s = Scale();
    const float sx = static_cast<float>(s.drawableWidth) / static_cast<float>(std::max(s.windowWidth, 1));
    const float sy = static_cast<float>(s.drawableHeight) / static_cast<float>(std::max(s.windowHeight, 1));
    const engine::Vector2 p{static_cast<float>(event.button.x) * sx, static_cast<float>(s.drawableHeight) - static_cast<float>(event.button.y) * sy};
    auto& overlay = sdk->ads().Overlay();
    if (engine::sdl::UiRenderer::AdCloseButton(s.drawableWidth, s.drawableHeight).Contains(p))
      overlay.Close();
    else
      overlay.Click();
  }
  return event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_MOUSEMOTION;
}

void DesktopSession::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (OverlayTakes(event)) continue;
    mapper_.Apply(event, engine_, Scale());
  }
  MatchScreenToWindow();
}

void DesktopSession::PumpAfterEachFrame() {
  if (!pumpHook_) pumpHook_ = engine_.AddHook(engine::FramePhase::EndOfFrame, [this] { PumpEvents(); });
}

int DesktopSession::Run(int frames, const std::string& screenshot, int screenshotFrame) {
  int frame = 0;
  while (!engine_.quitRequested()) {
    PumpEvents();
    if (engine_.quitRequested()) break;
    const int fps = engine_.time().targetFrameRate;
    engine_.Step(pacer_.NextDelta(fps));
    ++frame;
    if (!screenshot.empty() && frame == screenshotFrame) {
      std::string error;
      if (!renderer_->SaveScreenshot(screenshot, &error)) {
        std::cerr << "checkpoint: screenshot failed: " << error << "\n";
        return 1;
      }
    }
    if (frames > 0 && frame >= frames) break;
    pacer_.Wait(fps, window_.vsync());
  }
  return 0;
}

}  // namespace app
