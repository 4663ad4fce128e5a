#pragma once
// What the scene and interface passes share on the GPU: the surface program (lit or unlit,
// coloured, textured, with an outline extrusion), the picture cache, the glyph atlas and a
// scratch geometry for everything built on the CPU each frame. Also counts draws for the bench.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/backend/sdl/GlGeometry.h"
#include "engine/backend/sdl/GlShader.h"
#include "engine/backend/sdl/GlTextureCache.h"
#include "engine/backend/sdl/GlyphAtlas.h"

namespace engine::sdl {

struct SurfaceParams {
  Matrix4 model{1.0f};
  Matrix4 viewProjection{1.0f};
  Color color = Color::White();
  GLuint texture = 0;      // 0: white
  bool coverage = false;   // the texture is glyph coverage in its red channel
  bool lit = false;
  float outlinePixels = 0;  // > 0: pushed out along the normals by this many pixels
  Vector2 viewport{1, 1};
  bool fog = true;  // scene surfaces take the fog of the lighting; the interface never does
};

// The light of the camera being drawn: the scene's Light, or off for the fixed light of old.
struct SceneLighting {
  bool on = false;
  Vector3 sunDirection{0, -1, 0};
  Vector3 sunColor{1, 1, 1};
  Vector3 ambientSky{0.5f, 0.5f, 0.5f};
  Vector3 ambientGround{0.5f, 0.5f, 0.5f};
  bool fog = false;
  Vector3 fogColor{1, 1, 1};
  float fogStart = 0;
  float fogEnd = 1;
  Vector3 eye{0, 0, 0};
};

class GlDevice {
 public:
  GlDevice();
  ~GlDevice();

  void Draw(const GlGeometry& geometry, const SurfaceParams& p) { Draw(geometry, p, 0, geometry.indexCount()); }
  // The triangles of one run of the geometry's index list.
  void Draw(const GlGeometry& geometry, const SurfaceParams& p, int firstIndex, int indexCount);
  // Uploads to the scratch geometry and draws at once.
  void DrawImmediate(const std::vector<GlVertex>& vertices, const std::vector<std::uint32_t>& indices, const SurfaceParams& p);

  // Lighting for the draws that follow, until set again.
  void SetLighting(const SceneLighting& lighting);
  const SceneLighting& lighting() const { return lighting_; }

  GlTextureCache& textures() { return textures_; }
  GlyphAtlas& glyphs() { return glyphs_; }
  int drawCalls() const { return drawCalls_; }
  // Triangles sent to the rasteriser since the counters were reset.
  std::int64_t triangles() const { return triangles_; }
  void ResetCounters() {
    drawCalls_ = 0;
    triangles_ = 0;
  }

  // Light of the scene: one sun from above, over the player's shoulder, plus a fill.
  static constexpr Vector3 kLightDirection{0.3f, -1.0f, 0.55f};
  static constexpr float kAmbient = 0.5f;

  // What a surface program does per pixel; one program for each combination, built on first use.
  static constexpr int kCoverage = 1, kTextured = 2, kLit = 4, kSceneLight = 8, kFog = 16;

 private:
  struct Variant {
    std::unique_ptr<GlShader> shader;
    std::uint64_t lightingVersion = 0;
  };
  GlShader& Program(int key);

  std::array<Variant, 32> variants_;
  std::uint64_t lightingVersion_ = 1;
  GlTextureCache textures_;
  GlyphAtlas glyphs_;
  GlGeometry scratch_;
  SceneLighting lighting_;
  int drawCalls_ = 0;
  std::int64_t triangles_ = 0;
};

}  // namespace engine::sdl
