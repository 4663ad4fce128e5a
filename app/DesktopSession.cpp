/*
 * Ties one engine to one SDL window. Drawing hangs on the engine's Render hook, so whoever steps
 * the engine, Run or an automation loop, also gets the frame drawn and swapped. Input goes the
 * other way: each pending event is offered to the ads first and, if not taken, mapped into the
 * engine. Both directions depend on Scale, which relates window points, drawable pixels and frame
 * pixels.
 */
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
  float dpi = 0;
  // SDL returns 0 on success. If the query fails or gives no positive figure, the engine keeps the
  // dpi it had.
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.handle()), &dpi, nullptr, nullptr) == 0 && dpi > 0) engine_.screen().dpi = dpi;
  renderHook_ = engine_.AddHook(engine::FramePhase::Render, [this] {
    int w = 0, h = 0;
    window_.DrawableSize(w, h);
    renderer_->RenderToWindow(engine_, w, h);
    window_.Swap();
  });
}

// The hooks capture this, so they must go before the session does, and the engine must outlive the
// session. A pumpHook_ of 0 means none was added.
DesktopSession::~DesktopSession() {
  engine_.RemoveHook(renderHook_);
  if (pumpHook_) engine_.RemoveHook(pumpHook_);
}

PixelScale DesktopSession::Scale() const {
  PixelScale s;
  window_.WindowSize(s.windowWidth, s.windowHeight);
  int dw = 1, dh = 1;
  window_.DrawableSize(dw, dh);
  engine::sdl::SdlEventMapper::UprightFrame(dw, dh, s.frameWidth, s.frameHeight);
  // Where Present shows the frame, from drawable pixels (bottom up) to window points (top down).
  const engine::Rect fit = engine::sdl::GlRenderer::FitRect(s.frameWidth, s.frameHeight, dw, dh);
  // Points per drawable pixel: a window 540 points wide with 1080 pixels gives 0.5. The max keeps
  // a zero-sized drawable from dividing by zero.
  const float kx = static_cast<float>(s.windowWidth) / static_cast<float>(std::max(dw, 1));
  const float ky = static_cast<float>(s.windowHeight) / static_cast<float>(std::max(dh, 1));
  s.viewX = fit.x * kx;
  // Flips the vertical axis: with dh 1000, fit.y 100 and fit.height 700, the top edge lies 1000 -
  // 100 - 700 = 200 pixels down.
  s.viewY = (static_cast<float>(dh) - fit.y - fit.height) * ky;
  s.viewWidth = fit.width * kx;
  s.viewHeight = fit.height * ky;
  return s;
}

bool DesktopSession::SaveScreenshot(const std::string& path, std::string* error) {
  // The window's frame is gone after the swap: draw the same frame again, offscreen.
  renderer_->RenderFrame(engine_);
  return renderer_->SaveScreenshot(path, error);
}

// Called after every pump, so it resizes only when the size has really changed.
void DesktopSession::MatchScreenToWindow() {
  const PixelScale s = Scale();
  if (engine_.screen().width != s.frameWidth || engine_.screen().height != s.frameHeight)
    engine_.screen().Resize(s.frameWidth, s.frameHeight);
}

bool DesktopSession::OverlayTakes(const SDL_Event& event) {
  auto* sdk = engine_.FindService<engine::SdkServices>();
  if (!sdk) return false;
  if (!sdk->ads().Overlay().IsShowing()) {
    // The banner takes the touches on its own strip only.
    if (!sdk->ads().Banner().OnScreen() || (event.type != SDL_MOUSEBUTTONDOWN && event.type != SDL_MOUSEBUTTONUP))
      return false;
    // event.button may be read here because the test above let only button events through.
    const PixelScale s = Scale();
    const engine::Vector2 p = engine::sdl::SdlEventMapper::ToFramePixel(event.button.x, event.button.y, s);
    if (!engine::sdl::UiRenderer::BannerRect(sdk->ads().Banner(), s.frameWidth, s.frameHeight).Contains(p)) return false;
    if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) sdk->ads().ClickBanner();
    return true;
  }
  // Only the release of the left button acts, on the close button or on the ad itself; the press
  // is swallowed below.
  if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
    const PixelScale s = Scale();
    const engine::Vector2 p = engine::sdl::SdlEventMapper::ToFramePixel(event.button.x, event.button.y, s);
    auto& overlay = sdk->ads().Overlay();
    if (engine::sdl::UiRenderer::AdCloseButton(s.frameWidth, s.frameHeight).Contains(p))
      overlay.Close();
    else
      overlay.Click();
  }
  // Keys and window events are not taken, so they still reach the mapper while an ad shows.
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
  // The check makes a second call harmless: events are pumped by one hook only.
  if (!pumpHook_) pumpHook_ = engine_.AddHook(engine::FramePhase::EndOfFrame, [this] { PumpEvents(); });
}

int DesktopSession::Run(int frames, const std::string& screenshot, int screenshotFrame) {
  int frame = 0;
  while (!engine_.quitRequested()) {
    PumpEvents();
    // The events just pumped may have asked to quit; this leaves without stepping one more frame.
    if (engine_.quitRequested()) break;
    // Read once before the step, so the delta and the wait use the same rate even if the game
    // changes it during the frame.
    const int fps = engine_.time().targetFrameRate;
    engine_.Step(pacer_.NextDelta(fps));
    ++frame;
    if (!screenshot.empty() && frame == screenshotFrame) {
      std::string error;
      if (!SaveScreenshot(screenshot, &error)) {
        std::cerr << "checkpoint: screenshot failed: " << error << "\n";
        return 1;
      }
    }
    // Leaves before the wait, as no frame follows the last one. Zero frames means no limit.
    if (frames > 0 && frame >= frames) break;
    pacer_.Wait(fps, window_.vsync());
  }
  return 0;
}

}  // namespace app
