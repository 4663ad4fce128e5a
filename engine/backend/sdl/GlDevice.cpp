#include "engine/backend/sdl/GlDevice.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine::sdl {

namespace {

const char* kSurfaceVertex = R"(#version 330 core
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform float uOutline;
uniform vec2 uViewport;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec4 clip = uViewProj * world;
  vec3 n = uNormalMatrix * aNormal;
  if (uOutline > 0.0) {
    // Pushed out on screen, so the rim is as wide near and far.
    vec2 d = (uViewProj * vec4(n, 0.0)).xy;
    float len = length(d);
    if (len > 1e-6) clip.xy += d / len * uOutline * 2.0 / uViewport * clip.w;
  }
  gl_Position = clip;
  vNormal = n;
  vUv = aUv;
  vColor = aColor;
  vWorld = world.xyz;
}
)";

// Lit surfaces: without a scene light, the fixed sun and a flat fill; with one, its sun plus a
// hemisphere ambient (sky colour for faces turned up, ground colour for faces turned down).
// Fog fades scene surfaces toward the fog colour with their distance from the eye.
const char* kSurfaceFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform int uCoverage;
uniform vec4 uColor;
uniform int uLit;
uniform int uSceneLight;
uniform vec3 uLightDir;
uniform float uAmbient;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uEye;
out vec4 fragColor;
void main() {
  vec4 t = texture(uTexture, vUv);
  if (uCoverage == 1) t = vec4(1.0, 1.0, 1.0, t.r);
  vec4 c = uColor * vColor * t;
  if (uLit == 1) {
    float len = length(vNormal);
    if (uSceneLight == 1) {
      vec3 n = len > 1e-6 ? vNormal / len : vec3(0.0, 1.0, 0.0);
      vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
      c.rgb *= ambient + uSunColor * max(dot(n, -uLightDir), 0.0);
    } else {
      float d = len > 1e-6 ? max(dot(vNormal / len, -uLightDir), 0.0) : 1.0;
      c.rgb *= uAmbient + (1.0 - uAmbient) * d;
    }
  }
  if (uFog == 1) {
    float f = smoothstep(uFogRange.x, uFogRange.y, distance(vWorld, uEye));
    c.rgb = mix(c.rgb, uFogColor, f);
  }
  fragColor = c;
}
)";

}  // namespace

GlDevice::GlDevice() : surface_(kSurfaceVertex, kSurfaceFragment, "surface") {
  surface_.Use();
  surface_.Set("uTexture", 0);
  surface_.Set("uLightDir", glm::normalize(kLightDirection));
  surface_.Set("uAmbient", kAmbient);
}

void GlDevice::SetLighting(const SceneLighting& l) {
  lighting_ = l;
  surface_.Use();
  surface_.Set("uSceneLight", l.on ? 1 : 0);
  surface_.Set("uLightDir", l.on ? l.sunDirection : glm::normalize(kLightDirection));
  surface_.Set("uSunColor", l.sunColor);
  surface_.Set("uAmbientSky", l.ambientSky);
  surface_.Set("uAmbientGround", l.ambientGround);
  surface_.Set("uFogColor", l.fogColor);
  surface_.Set("uFogRange", Vector2(l.fogStart, l.fogEnd));
  surface_.Set("uEye", l.eye);
}

void GlDevice::Draw(const GlGeometry& geometry, const SurfaceParams& p) {
  surface_.Use();
  surface_.Set("uModel", p.model);
  surface_.Set("uViewProj", p.viewProjection);
  const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(p.model)));
  glUniformMatrix3fv(surface_.Location("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normal));
  surface_.Set("uColor", p.color);
  surface_.Set("uCoverage", p.coverage ? 1 : 0);
  surface_.Set("uLit", p.lit ? 1 : 0);
  surface_.Set("uOutline", p.outlinePixels);
  surface_.Set("uFog", p.fog && lighting_.fog ? 1 : 0);
  surface_.Set("uViewport", p.viewport);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, p.texture ? p.texture : textures_.white().id);
  geometry.Draw();
  ++drawCalls_;
}

void GlDevice::DrawImmediate(const std::vector<GlVertex>& vertices, const std::vector<std::uint32_t>& indices,
                             const SurfaceParams& p) {
  if (indices.empty()) return;
  scratch_.Upload(vertices, indices, true);
  Draw(scratch_, p);
}

}  // namespace engine::sdl
