/*
 * Runs a whole frame: clears the target, draws each visible camera into its own rectangle, then
 * lays the interface and the ads over the full frame. RenderFrame sends this to the offscreen
 * frame, while RenderToWindow picks the window directly or the offscreen frame followed by
 * Present. Both paths share Draw, which also collects the draw statistics. Capture and
 * SaveScreenshot read only the offscreen frame, so a frame drawn straight to the window does not
 * reach them.
 */
#include "engine/backend/sdl/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/GlDevice.h"
#include "engine/backend/sdl/GlRenderTarget.h"
#include "engine/backend/sdl/RadialBlurPass.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/sdl/UiRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RadialBlur.h"
#include "engine/render/RenderService.h"
#include "engine/sdk/SdkServices.h"
#include "engine/ui/UiService.h"

namespace engine::sdl {

namespace {

// The camera's rect cut to the frame; empty when it lies outside.
Rect Clip(const Rect& r, int width, int height) {
  // Cutting the left edge shortens the width as well: x = -10 with width 100 becomes x = 0 with
  // width 90. A rectangle wholly outside gets a negative extent, which is raised to 0.
  const float x0 = std::max(r.x, 0.0f), y0 = std::max(r.y, 0.0f);
  const float x1 = std::min(r.x + r.width, static_cast<float>(width)), y1 = std::min(r.y + r.height, static_cast<float>(height));
  return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

}  // namespace

// The scene and interface renderers are built on *device_, so device_ must stay declared before
// them: it is then constructed first and destroyed last. The 1 x 1 frame is a placeholder until
// RenderFrame resizes it.
GlRenderer::GlRenderer()
    : device_(std::make_unique<GlDevice>()),
      scene_(std::make_unique<SceneRenderer>(*device_)),
      ui_(std::make_unique<UiRenderer>(*device_)),
      blur_(std::make_unique<RadialBlurPass>()),
      frame_(std::make_unique<GlRenderTarget>(1, 1)) {}

GlRenderer::~GlRenderer() = default;

int GlRenderer::width() const { return frame_->width(); }
int GlRenderer::height() const { return frame_->height(); }

void GlRenderer::RenderFrame(Engine& engine) {
  const int w = std::max(engine.screen().width, 1), h = std::max(engine.screen().height, 1);
  frame_->Resize(w, h);
  Draw(engine, frame_->framebuffer(), w, h);
}

void GlRenderer::RenderToWindow(Engine& engine, int drawableWidth, int drawableHeight) {
  const int w = std::max(engine.screen().width, 1), h = std::max(engine.screen().height, 1);
  // Frame buffer 0 is the window's own. Taking this path leaves frame_ untouched, with its
  // previous size and pixels.
  if (w == drawableWidth && h == drawableHeight) return Draw(engine, 0, w, h);
  RenderFrame(engine);
  Present(drawableWidth, drawableHeight);
}

void GlRenderer::Draw(Engine& engine, unsigned int target, int w, int h) {
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, w, h);
  // glClear obeys the scissor box and the write masks, so whatever earlier drawing left set is
  // undone first; otherwise parts of the old colour, depth or stencil would survive.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(0xff);
  glClearColor(0.05f, 0.05f, 0.07f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  device_->ResetCounters();
  scene_->BeginFrame(engine);

  bool first = true;
  for (Camera* camera : RenderService::Get().CamerasInDrawOrder()) {
    const Rect r = Clip(camera->pixelRect(), w, h);
    // Skipped before `first` is cleared, so the next camera that is visible still paints the
    // background.
    if (r.width < 1 || r.height < 1) continue;
    const RadialBlur* blur = camera->GetComponent<RadialBlur>();
    const bool blurred = blur && blur->active();
    if (blurred) {
      // From here to End the camera's drawing belongs to the blur pass; End is handed the same
      // target and rectangle.
      blur_->Begin(target, r);
    } else {
      glViewport(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height));
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height));
    }
    // Only the first camera paints its background; later ones draw over what is there.
    glEnable(GL_SCISSOR_TEST);
    scene_->DrawCamera(*camera, first);
    if (blurred) blur_->End(target, r, *blur);
    first = false;
  }
  glDisable(GL_SCISSOR_TEST);
  device_->SetLighting({});  // the interface has no fog
  if (engine.FindService<UiService>()) ui_->Draw(w, h, *scene_);
  if (SdkServices* sdk = engine.FindService<SdkServices>()) {
    ui_->DrawBanner(sdk->ads().Banner(), w, h);
    ui_->DrawAdOverlay(sdk->ads().Overlay(), w, h);
  }
  scene_->EndFrame();
  // Read after the interface and the ads, so the totals cover everything drawn through the device
  // since the reset above.
  lastDrawCalls_ = device_->drawCalls();
  lastTriangles_ = device_->triangles();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::Present(int drawableWidth, int drawableHeight) {
  // The blit copies from the read binding to the draw binding, so the two are set separately here.
  // The whole window is cleared to black first, which leaves the bars around the fitted picture.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, drawableWidth, drawableHeight);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const Rect r = FitRect(frame_->width(), frame_->height(), drawableWidth, drawableHeight);
  const auto x0 = static_cast<GLint>(r.x), y0 = static_cast<GLint>(r.y);
  glBlitFramebuffer(0, 0, frame_->width(), frame_->height(), x0, y0, x0 + static_cast<GLint>(r.width), y0 + static_cast<GLint>(r.height),
                    GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Rect GlRenderer::FitRect(int frameWidth, int frameHeight, int drawableWidth, int drawableHeight) {
  const float fw = static_cast<float>(std::max(frameWidth, 1)), fh = static_cast<float>(std::max(frameHeight, 1));
  const float dw = static_cast<float>(drawableWidth), dh = static_cast<float>(drawableHeight);
  // The smaller ratio makes both sides fit. A 1920 x 1080 frame in a 1280 x 1024 drawable has
  // ratios of about 0.667 and 0.948, so it becomes 1280 x 720 at (0, 152), with bars of 152 pixels
  // above and below.
  const float scale = std::min(dw / fw, dh / fh);
  const float w = std::round(fw * scale), h = std::round(fh * scale);
  return {std::floor((dw - w) * 0.5f), std::floor((dh - h) * 0.5f), w, h};
}

Picture GlRenderer::Capture() const {
  // FrameCapture::Read takes whatever is bound for reading, so the offscreen frame is bound just
  // for the call.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->framebuffer());
  Picture p = FrameCapture::Read(frame_->width(), frame_->height());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return p;
}

bool GlRenderer::SaveScreenshot(const std::string& path, std::string* error) const {
  return FrameCapture::WritePng(Capture(), path, error);
}

}  // namespace engine::sdl
