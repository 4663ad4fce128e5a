#include "engine/backend/sdl/GlDevice.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>

namespace engine::sdl {

namespace {

// Lighting is worked out per vertex: the kit's low-poly meshes are flat-shaded (each face has
// its own vertices), so this looks the same as per pixel and spares the rasteriser the work.
// Lit surfaces: without a scene light, the fixed sun and a flat fill; with one, its sun plus a
// hemisphere ambient (sky colour for faces turned up, ground colour for faces turned down).
const char* kSurfaceVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform float uOutline;
uniform vec2 uViewport;
uniform vec3 uLightDir;
uniform float uAmbient;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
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
  vUv = aUv;
  vColor = aColor;
#if LIT
  float nl = length(n);
#if SCENE_LIGHT
  vec3 un = nl > 1e-6 ? n / nl : vec3(0.0, 1.0, 0.0);
  vec3 ambient = mix(uAmbientGround, uAmbientSky, un.y * 0.5 + 0.5);
  vColor.rgb *= ambient + uSunColor * max(dot(un, -uLightDir), 0.0);
#else
  float d = nl > 1e-6 ? max(dot(n / nl, -uLightDir), 0.0) : 1.0;
  vColor.rgb *= uAmbient + (1.0 - uAmbient) * d;
#endif
#endif
  vWorld = world.xyz;
}
)";
// One program per combination of what a surface needs, so that a software rasteriser shades
// each pixel with only that: a flat interface box is one multiply, not a lit, fogged texture.
// Fog fades scene surfaces toward the fog colour with their distance from the eye (per pixel:
// the ground's triangles are far larger than the fog's range).
const char* kSurfaceFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uEye;
out vec4 fragColor;
void main() {
  vec4 c = uColor * vColor;
#if COVERAGE
  c.a *= texture(uTexture, vUv).r;
#elif TEXTURED
  c *= texture(uTexture, vUv);
#endif
#if FOG
  float f = smoothstep(uFogRange.x, uFogRange.y, distance(vWorld, uEye));
  c.rgb = mix(c.rgb, uFogColor, f);
#endif
  fragColor = c;
}
)";

std::string VariantSource(const char* body, int key) {
  std::string src = "#version 330 core\n";
  src += "#define COVERAGE " + std::to_string((key & GlDevice::kCoverage) ? 1 : 0) + "\n";
  src += "#define TEXTURED " + std::to_string((key & GlDevice::kTextured) ? 1 : 0) + "\n";
  src += "#define LIT " + std::to_string((key & GlDevice::kLit) ? 1 : 0) + "\n";
  src += "#define SCENE_LIGHT " + std::to_string((key & GlDevice::kSceneLight) ? 1 : 0) + "\n";
  src += "#define FOG " + std::to_string((key & GlDevice::kFog) ? 1 : 0) + "\n";
  return src + body;
}

}  // namespace

GlDevice::GlDevice() { Program(0); }  // a shader that does not build fails here, not mid-frame
GlDevice::~GlDevice() = default;

GlShader& GlDevice::Program(int key) {
  Variant& v = variants_[static_cast<size_t>(key)];
  if (!v.shader) {
    const std::string vs = VariantSource(kSurfaceVertex, key), fs = VariantSource(kSurfaceFragment, key);
    v.shader = std::make_unique<GlShader>(vs.c_str(), fs.c_str(), "surface");
    v.shader->Use();
    v.shader->Set("uTexture", 0);
    v.shader->Set("uAmbient", kAmbient);
    v.lightingVersion = 0;
  }
  v.shader->Use();
  if (v.lightingVersion != lightingVersion_) {
    const SceneLighting& l = lighting_;
    v.shader->Set("uLightDir", l.on ? l.sunDirection : glm::normalize(kLightDirection));
    v.shader->Set("uSunColor", l.sunColor);
    v.shader->Set("uAmbientSky", l.ambientSky);
    v.shader->Set("uAmbientGround", l.ambientGround);
    v.shader->Set("uFogColor", l.fogColor);
    v.shader->Set("uFogRange", Vector2(l.fogStart, l.fogEnd));
    v.shader->Set("uEye", l.eye);
    v.lightingVersion = lightingVersion_;
  }
  return *v.shader;
}

void GlDevice::SetLighting(const SceneLighting& l) {
  lighting_ = l;
  ++lightingVersion_;
}

void GlDevice::Draw(const GlGeometry& geometry, const SurfaceParams& p, int firstIndex, int indexCount) {
  if (indexCount <= 0) return;
  const bool textured = p.texture != 0 && p.texture != textures_.white().id;
  int key = 0;
  if (p.coverage) key |= kCoverage;
  if (textured && !p.coverage) key |= kTextured;
  if (p.lit) key |= kLit;
  if (p.lit && lighting_.on) key |= kSceneLight;
  if (p.fog && lighting_.fog) key |= kFog;
  GlShader& shader = Program(key);
  shader.Set("uModel", p.model);
  shader.Set("uViewProj", p.viewProjection);
  const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(p.model)));
  glUniformMatrix3fv(shader.Location("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normal));
  shader.Set("uColor", p.color);
  shader.Set("uOutline", p.outlinePixels);
  shader.Set("uViewport", p.viewport);
  if (textured || p.coverage) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, p.texture);
  }
  geometry.Draw(firstIndex, indexCount);
  ++drawCalls_;
  triangles_ += indexCount / 3;
}

void GlDevice::DrawImmediate(const std::vector<GlVertex>& vertices, const std::vector<std::uint32_t>& indices,
                             const SurfaceParams& p) {
  if (indices.empty()) return;
  scratch_.Upload(vertices, indices, true);
  Draw(scratch_, p);
}

}  // namespace engine::sdl
