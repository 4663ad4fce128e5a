/*
 * Redirects a camera's drawing into an offscreen copy of its rect and draws that copy back
 * blurred. Begin must come first, then the camera's own drawing, then End with the same source and
 * rect, since End samples the target that Begin created or resized.
 */
#include "engine/backend/sdl/RadialBlurPass.h"

#include <algorithm>

#include "engine/render/RadialBlur.h"

namespace engine::sdl {

namespace {

// Vertex ids 0, 1 and 2 give (0, 0), (2, 0) and (0, 2), so the corners land at (-1, -1), (3, -1)
// and (-1, 3), and vUv runs from 0 to 1 across the viewport.
const char* kBlurVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  // One triangle that covers the viewport.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With 3 samples t is 0, 0.5 and 1; at radius 0.2 the last one lies a fifth of the way to the
// centre. The max keeps a single sample from dividing by zero.
const char* kBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uCenter;
uniform float uRadius;
uniform int uSamples;
out vec4 fragColor;
void main() {
  vec2 toCenter = vUv - uCenter;
  vec4 sum = vec4(0.0);
  for (int i = 0; i < uSamples; ++i) {
    float t = float(i) / float(max(uSamples - 1, 1));
    sum += texture(uScene, vUv - toCenter * uRadius * t);
  }
  fragColor = vec4((sum / float(uSamples)).rgb, 1.0);
}
)";

struct IntRect {
  int x, y, w, h;
};
IntRect ToInt(const Rect& r) {
  return {static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.width), 1), std::max(static_cast<int>(r.height), 1)};
}

}  // namespace

RadialBlurPass::RadialBlurPass() : shader_(kBlurVertex, kBlurFragment, "radial blur"), empty_(GlVertexArray::Make()) {}

void RadialBlurPass::Begin(GLuint source, const Rect& rect) {
  const IntRect r = ToInt(rect);
  if (!target_)
    target_ = std::make_unique<GlRenderTarget>(r.w, r.h);
  else
    target_->Resize(r.w, r.h);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target_->framebuffer());
  glBlitFramebuffer(r.x, r.y, r.x + r.w, r.y + r.h, 0, 0, r.w, r.h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  target_->Bind();
  glViewport(0, 0, r.w, r.h);
  glScissor(0, 0, r.w, r.h);
}

void RadialBlurPass::End(GLuint source, const Rect& rect, const RadialBlur& blur) {
  const IntRect r = ToInt(rect);
  // The source is bound before the target's texture is read, since sampling a texture while
  // drawing into it is undefined.
  glBindFramebuffer(GL_FRAMEBUFFER, source);
  glViewport(r.x, r.y, r.w, r.h);
  glScissor(r.x, r.y, r.w, r.h);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);
  shader_.Use();
  shader_.Set("uScene", 0);
  shader_.Set("uCenter", blur.center);
  shader_.Set("uRadius", std::clamp(blur.radius, -1.0f, 1.0f));
  shader_.Set("uSamples", std::clamp(blur.samples, 1, kMaxSamples));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, target_->colorTexture());
  // A core profile needs a vertex array bound even for a draw without attributes.
  glBindVertexArray(empty_.get());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace engine::sdl
