/*
 * Paints the sky as one triangle whose corners come from gl_VertexID alone, with no vertex buffer.
 * The constructor builds the program and the empty vertex array, which a core profile still needs
 * bound for a draw.
 */
#include "engine/backend/sdl/SkyPass.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace engine::sdl {

namespace {

// Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3), so one triangle covers the whole
// viewport.
const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProj;
uniform vec3 uEye;
out vec3 vDirection;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 nearPoint = uInverseViewProj * vec4(p, -1.0, 1.0);
  vec4 farPoint = uInverseViewProj * vec4(p, 1.0, 1.0);
  vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
  // Kept where the view looks up: the far point above the eye. Its height times the far point's
  // w is linear over the screen, so the cut follows the horizon exactly.
  gl_ClipDistance[0] = (farPoint.y - uEye.y * farPoint.w) * sign(farPoint.w);
  // On the far plane: behind everything drawn.
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The gradient reaches uTop at a height of 0.55, about 33 degrees above the horizon.
const char* kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uBottom;
uniform vec4 uVeil;
out vec4 fragColor;
void main() {
  float up = normalize(vDirection).y;
  fragColor = vec4(mix(uBottom, uTop, smoothstep(0.0, 0.55, up)) * uVeil.a + uVeil.rgb, 1.0);
}
)";

}  // namespace

SkyPass::SkyPass() : shader_(kSkyVertex, kSkyFragment, "sky"), empty_(GlVertexArray::Make()) {}

void SkyPass::Draw(const Matrix4& viewProjection, const Vector3& eye, const Color& top, const Color& bottom, const Vector4& veil) {
  shader_.Use();
  shader_.Set("uInverseViewProj", glm::inverse(viewProjection));
  shader_.Set("uEye", eye);
  shader_.Set("uVeil", veil);
  shader_.Set("uTop", Vector3(top.r, top.g, top.b));
  shader_.Set("uBottom", Vector3(bottom.r, bottom.g, bottom.b));
  // Blending, culling and depth writes are still off when Draw returns.
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  // The triangle lies at depth 1, which GL_LESS would reject against a buffer cleared to 1.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glEnable(GL_CLIP_DISTANCE0);
  glBindVertexArray(empty_.get());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDisable(GL_CLIP_DISTANCE0);
}

}  // namespace engine::sdl
