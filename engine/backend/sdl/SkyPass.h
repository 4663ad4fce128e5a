#pragma once
// The sky behind a camera's scene: a gradient by the height of the view direction, from the
// light's bottom colour at the horizon to its top colour overhead. One triangle over the
// viewport at the far plane, drawn after the solid surfaces so that only the pixels they left
// open are shaded, and cut at the horizon: below it the gradient is its bottom colour, the
// colour the camera clears to, so nothing there needs drawing.
#include "engine/backend/sdl/GlShader.h"
#include "engine/math/Math.h"

namespace engine::sdl {

class SkyPass {
 public:
  SkyPass();
  // `eye`: where the perspective view looks from (the horizon is level with it).
  // `veil`: the device's veil uniform (rgb added, a what is left of the sky).
  void Draw(const Matrix4& viewProjection, const Vector3& eye, const Color& top, const Color& bottom, const Vector4& veil);

 private:
  GlShader shader_;
  GlVertexArray empty_;
};

}  // namespace engine::sdl
