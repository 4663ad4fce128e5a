#pragma once
// An offscreen frame buffer: a colour texture and a depth-stencil buffer of one size. The radial
// blur draws its camera into one; tests and benchmarks draw whole frames into one, so a frame
// larger than the display still has every pixel.
#include "engine/backend/sdl/GlResource.h"

namespace engine::sdl {

class GlRenderTarget {
 public:
  GlRenderTarget(int width, int height);
  // Keeps the buffers when the size is unchanged.
  void Resize(int width, int height);
  void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get()); }
  GLuint framebuffer() const { return framebuffer_.get(); }
  GLuint colorTexture() const { return color_.get(); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  GlFramebuffer framebuffer_;
  GlTexture color_;
  GlRenderbuffer depthStencil_;
  int width_ = 0, height_ = 0;
};

}  // namespace engine::sdl
