#pragma once
// The radial blur post effect of a camera: the picture under the camera's rect is copied to a
// texture, the camera draws over that copy, and the result comes back smeared along the lines
// through the effect's centre.
#include <memory>

#include "engine/backend/sdl/GlRenderTarget.h"
#include "engine/backend/sdl/GlShader.h"
#include "engine/core/Screen.h"

namespace engine {
class RadialBlur;
}

namespace engine::sdl {

class RadialBlurPass {
 public:
  RadialBlurPass();
  // Binds an offscreen target holding a copy of `rect` of the frame buffer `source`.
  void Begin(GLuint source, const Rect& rect);
  // Draws the target back into `rect` of `source`, blurred.
  void End(GLuint source, const Rect& rect, const RadialBlur& blur);

  static constexpr int kMaxSamples = 32;

 private:
  GlShader shader_;
  GlVertexArray empty_;
  std::unique_ptr<GlRenderTarget> target_;
};

}  // namespace engine::sdl
