#pragma once
// The 3D pass: a forward renderer over the render list of each camera. Opaque surfaces lit by
// the scene's light (or the fixed sun), the sky behind them and blob shadows on the ground,
// transparent ones blended back to front, x-ray ones drawn over everything, outlines as
// a rim pushed out around the stencil of their object, lines as strips facing the camera, 3D
// text through the glyph atlas, sprites, posed faces (blend shapes) and particles.
//
// Lines and particles that live under an interface canvas are not part of any camera's 3D view:
// the interface pass asks for them by canvas (DrawCanvasExtras) so they layer with the canvas.
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/GlDevice.h"
#include "engine/backend/sdl/MeshParts.h"
#include "engine/backend/sdl/SkyPass.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace engine {
class Engine;
class BlobShadow;
class Camera;
class Light;
class Canvas;
class LineRenderer;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class SkinnedMeshRenderer;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace engine::sdl {

// Where a pass looks from: what billboards and lines turn to face.
struct ViewInfo {
  Matrix4 viewProjection{1.0f};
  Vector3 position{0, 0, 0};
  Vector3 forward{0, 0, 1};
  Vector3 up{0, 1, 0};
  Vector3 right{1, 0, 0};
  bool orthographic = false;
  Vector2 viewport{1, 1};
};

class SceneRenderer {
 public:
  explicit SceneRenderer(GlDevice& device);
  ~SceneRenderer();

  // Gathers the frame's particle systems, outlines and canvas-hosted drawables.
  void BeginFrame(Engine& engine);
  // Draws `camera` into the bound frame buffer, whose viewport is already the camera's rect.
  void DrawCamera(const Camera& camera, bool clearColor);
  // Lines and particles under the root canvas `root`, with the interface's view.
  void DrawCanvasExtras(const Canvas* root, const ViewInfo& view);
  // Drops the GPU copies of meshes no one drew for a while.
  void EndFrame();

  size_t cachedMeshes() const { return meshes_.size(); }

 private:
  struct MeshEntry {
    GlGeometry geometry;
    std::vector<MeshParts::Part> parts;
    std::uint64_t revision = 0;
    std::int64_t lastUsed = 0;
  };

  MeshEntry& EntryOf(const Mesh& mesh);
  GlGeometry& GeometryOf(const Mesh& mesh) { return EntryOf(mesh).geometry; }
  void DrawRenderer(Renderer& renderer, int materialIndex, const ViewInfo& view);
  void DrawMesh(Renderer& r, const Mesh& mesh, const Material* m, const ViewInfo& view);
  void DrawSkinned(SkinnedMeshRenderer& r, const Material* m, const ViewInfo& view);
  void DrawLine(LineRenderer& line, const Material* m, const ViewInfo& view);
  void DrawText(TextMesh& text, const Material* m, const ViewInfo& view);
  void DrawSprite(SpriteRenderer& sprite, const Material* m, const ViewInfo& view);
  void DrawParticles(ParticleSystem& system, const ViewInfo& view);
  void DrawOutlines(const Camera& camera, const ViewInfo& view);
  // What goes between the solid surfaces and the glass: the sky, the blobs, the outlines.
  void DrawBackdrop(const Camera& camera, const ViewInfo& view, bool sky);
  void DrawBlobShadows(const Camera& camera, const ViewInfo& view);

  GlDevice& device_;
  std::unordered_map<const Mesh*, MeshEntry> meshes_;
  std::int64_t frame_ = 0;
  // This frame's drawables that do not come through the render list.
  std::vector<Handle<ParticleSystem>> particles_;
  std::vector<Handle<Component>> outlines_;
  std::vector<Handle<BlobShadow>> blobs_;
  Handle<Light> light_;
  SkyPass sky_;
  std::map<const Canvas*, std::vector<Handle<Component>>> canvasExtras_;
};

}  // namespace engine::sdl
