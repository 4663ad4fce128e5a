/*
 * Builds the attachments of an offscreen frame buffer and rebuilds all of them together when the
 * size changes. The constructor goes through Resize too, where the still empty framebuffer_ forces
 * the first build.
 */
#include "engine/backend/sdl/GlRenderTarget.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine::sdl {

GlRenderTarget::GlRenderTarget(int width, int height) { Resize(width, height); }

void GlRenderTarget::Resize(int width, int height) {
  // GL needs at least one pixel each way, so 0 x 0 becomes 1 x 1; the comparison below uses the
  // raised size.
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (framebuffer_ && width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  // Remembered so that a resize in the middle of drawing does not redirect the caller's output.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  // Assigning deletes the old objects, so ids taken earlier from colorTexture() or framebuffer()
  // are stale after a size change.
  framebuffer_ = GlFramebuffer::Make();
  color_ = GlTexture::Make();
  depthStencil_ = GlRenderbuffer::Make();
  glBindTexture(GL_TEXTURE_2D, color_.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The texture has a single level; the default minifying filter expects mipmaps and would leave
  // it incomplete for sampling.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_.get());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.get(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_.get());
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // Restored before the check, so the caller's binding is back even when this throws.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (status != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("offscreen frame buffer " + std::to_string(width) + "x" + std::to_string(height) + " is incomplete");
}

}  // namespace engine::sdl
