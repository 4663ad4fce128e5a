/*
 * Draws the world for each camera: meshes, lines, text, sprites, particles, ground shadows and
 * outlines. BeginFrame has to run first, because it gathers the light and the lists that
 * DrawCamera and DrawCanvasExtras read; EndFrame then drops meshes left idle. DrawCamera walks the
 * sorted render list and DrawRenderer picks a draw method by type. Plain meshes stay on the GPU
 * through EntryOf, while the other kinds build their vertices on each draw. GL state is shared
 * between the draw methods, so each sets the blending and depth state it needs.
 */
#include "engine/backend/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderService.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

namespace engine::sdl {

namespace {

// Meshes nobody drew for this many frames leave the GPU.
constexpr std::int64_t kMeshIdleFrames = 300;
// Meshes larger than this are drawn in parts, each only where it is in view: the vertices of a
// road that runs far out of the picture cost the rasteriser's one setup thread as much as those
// on screen.
constexpr int kTrianglesPerPart = 1024;
// 3D text is rasterised at one size and scaled: plates and labels are never very large on screen.
constexpr int kTextMeshPixels = 48;
// World units of one font-size unit at character size 1: ten units of size give the advance the
// headless bounds assume for an average character (about 0.55 em).
constexpr float kTextMeshUnit = TextMesh::kAdvance / (10.0f * 0.55f);
constexpr int kDefaultTextMeshSize = 10;

// Smooth normals from the faces, for meshes that came without any.
std::vector<Vector3> FaceNormals(const std::vector<Vector3>& v, const std::vector<int>& t) {
  std::vector<Vector3> n(v.size(), Vector3(0));
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    const auto a = static_cast<size_t>(t[i]), b = static_cast<size_t>(t[i + 1]), c = static_cast<size_t>(t[i + 2]);
    // The cross product is as long as twice the triangle's area, so larger faces weigh more in the
    // shared normals.
    const Vector3 f = glm::cross(v[b] - v[a], v[c] - v[a]);
    n[a] += f;
    n[b] += f;
    n[c] += f;
  }
  // Vertices without faces, or whose faces cancel out, point up; normalising a zero vector would
  // give NaN.
  for (auto& x : n) x = glm::length(x) > 1e-12f ? glm::normalize(x) : Vector3(0, 1, 0);
  return n;
}

// Positions come separately so that a skinned mesh can pass its posed ones. Normals, texture
// coordinates and colours are used only when there is one for each position; otherwise they are
// computed or defaulted.
void BuildVertices(const Mesh& mesh, const std::vector<Vector3>& positions, std::vector<GlVertex>& out,
                   std::vector<std::uint32_t>& indices) {
  const auto& normals = mesh.normals().size() == positions.size() ? mesh.normals() : FaceNormals(positions, mesh.triangles());
  const bool uv = mesh.uv().size() == positions.size();
  const bool colors = mesh.colors().size() == positions.size();
  out.resize(positions.size());
  for (size_t i = 0; i < positions.size(); ++i) {
    out[i].position = positions[i];
    out[i].normal = normals[i];
    out[i].uv = uv ? mesh.uv()[i] : Vector2(0, 0);
    out[i].color = colors ? mesh.colors()[i] : Color::White();
  }
  indices.assign(mesh.triangles().begin(), mesh.triangles().end());
}

// Blending, depth test and depth writes of a shading kind.
void ApplyKind(ShadingKind kind) {
  switch (kind) {
    case ShadingKind::Lit:
    case ShadingKind::Unlit:
      glDisable(GL_BLEND);
      glEnable(GL_DEPTH_TEST);
      glDepthMask(GL_TRUE);
      break;
    case ShadingKind::Transparent:
      glEnable(GL_BLEND);
      glEnable(GL_DEPTH_TEST);
      // Glass is hidden by solid things in front of it but writes no depth, so it does not cut
      // away blended surfaces drawn after it.
      glDepthMask(GL_FALSE);
      break;
    case ShadingKind::XRay:
      // Seen through whatever stands in front of it.
      glEnable(GL_BLEND);
      glDisable(GL_DEPTH_TEST);
      glDepthMask(GL_FALSE);
      break;
  }
}

// Closed meshes show only the faces turned to the camera; a mirroring transform turns their
// winding over. Everything else is two-sided.
void ApplyCulling(const Mesh& mesh, const Matrix4& model) {
  if (!mesh.closed()) {
    glDisable(GL_CULL_FACE);
    return;
  }
  glEnable(GL_CULL_FACE);
  // A scale of (-1, 1, 1) has determinant -1, so its front faces are taken as counter-clockwise;
  // without the switch a mirrored mesh would show its inside.
  glCullFace(GL_BACK);
  // Left-handed views keep the clockwise front faces clockwise on screen.
  glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
}

bool UnderCanvas(const Component& c) { return c.gameObject() && c.gameObject()->GetComponentInParent<Canvas>() != nullptr; }

// Nested canvases lead to the same root, so the extras of a whole canvas tree end up in one list.
// Null means the component belongs to the world.
const Canvas* RootCanvasOf(const Component& c) {
  const Canvas* canvas = c.gameObject() ? c.gameObject()->GetComponentInParent<Canvas>() : nullptr;
  return canvas ? canvas->rootCanvas() : nullptr;
}

ViewInfo ViewOf(const Camera& camera) {
  ViewInfo v;
  v.viewProjection = camera.viewProjectionMatrix();
  const Transform* t = camera.transform();
  v.position = t->position();
  v.forward = t->forward();
  v.up = t->up();
  v.right = t->right();
  v.orthographic = camera.orthographic;
  const Rect r = camera.pixelRect();
  // At least one pixel each way, even when the camera's rect is empty.
  v.viewport = {std::max(r.width, 1.0f), std::max(r.height, 1.0f)};
  return v;
}

}  // namespace

SceneRenderer::SceneRenderer(GlDevice& device) : device_(device) {}
SceneRenderer::~SceneRenderer() = default;

// Collects what the draw calls of this frame need. The lists hold handles, which are read again
// with Get() when drawn, and a null one is skipped.
void SceneRenderer::BeginFrame(Engine& engine) {
  ++frame_;
  particles_.clear();
  outlines_.clear();
  blobs_.clear();
  light_ = nullptr;
  canvasExtras_.clear();
  for (GameObject* go : engine.world().AllObjects(false)) {
    if (!go->activeInHierarchy()) continue;
    // The first enabled light found lights the whole frame; later ones are ignored.
    if (!light_.Get())
      if (Light* l = go->GetComponent<Light>(); l && l->enabled()) light_ = l;
    if (BlobShadow* b = go->GetComponent<BlobShadow>(); b && b->enabled()) blobs_.emplace_back(b);
    for (ParticleSystem* ps : go->GetComponents<ParticleSystem>()) {
      if (!ps->isActiveAndEnabled()) continue;
      // Particles below a canvas are kept apart and drawn by DrawCanvasExtras, not by the cameras.
      if (const Canvas* root = RootCanvasOf(*ps))
        canvasExtras_[root].emplace_back(ps);
      else
        particles_.emplace_back(ps);
    }
    if (OutlineHighlight* o = go->GetComponent<OutlineHighlight>(); o && o->visible()) outlines_.emplace_back(o);
  }
  for (Renderer* r : RenderService::Get().renderers()) {
    auto* line = dynamic_cast<LineRenderer*>(r);
    if (!line || !line->isActiveAndEnabled()) continue;
    // Only lines below a canvas are gathered; the others reach the screen through the render list
    // in DrawCamera.
    if (const Canvas* root = RootCanvasOf(*line)) canvasExtras_[root].emplace_back(line);
  }
}

// A mesh last used in frame 100 is dropped at the end of frame 401, the first time the difference
// exceeds 300. Since entries are keyed by address, this also clears those of meshes that no longer
// exist.
void SceneRenderer::EndFrame() {
  for (auto it = meshes_.begin(); it != meshes_.end();)
    it = frame_ - it->second.lastUsed > kMeshIdleFrames ? meshes_.erase(it) : std::next(it);
}

// Returns the cached GPU copy, building it when needed, and marks it as used this frame. The
// reference holds until EndFrame erases the entry. A mesh without indices is rebuilt on each call,
// as its count stays 0.
SceneRenderer::MeshEntry& SceneRenderer::EntryOf(const Mesh& mesh) {
  MeshEntry& e = meshes_[&mesh];
  e.lastUsed = frame_;
  // The revision changes with every edit and differs between meshes, so an edited mesh (or a
  // new one at a freed address) uploads again.
  if (e.revision != mesh.revision() || e.geometry.indexCount() == 0) {
    std::vector<GlVertex> vertices;
    std::vector<std::uint32_t> indices;
    BuildVertices(mesh, mesh.vertices(), vertices, indices);
    // Split reorders the indices, so it must run before the upload; otherwise the parts would
    // point at the wrong triangles.
    e.parts = MeshParts::Split(vertices, indices, kTrianglesPerPart);
    e.geometry.Upload(vertices, indices, false);
    e.revision = mesh.revision();
  }
  return e;
}

namespace {

Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

SceneLighting LightingOf(const Light* light, const ViewInfo& view) {
  SceneLighting l;
  l.eye = view.position;
  // Without a light only the eye position is filled in and `on` keeps its default.
  if (!light) return l;
  l.on = true;
  l.sunDirection = light->direction();
  // A negative intensity counts as none, so the sun cannot take light away.
  l.sunColor = Rgb(light->color) * std::max(light->intensity, 0.0f);
  l.ambientSky = Rgb(light->ambientSky);
  l.ambientGround = Rgb(light->ambientGround);
  l.fog = light->fogOn();
  l.fogColor = Rgb(light->fogColor);
  l.fogStart = light->fogStart;
  l.fogEnd = light->fogEnd;
  return l;
}

}  // namespace

// Clears, then draws solid things, the backdrop, blended things and finally particles. With
// `clearColor` false the picture already there is kept and drawn over.
void SceneRenderer::DrawCamera(const Camera& camera, bool clearColor) {
  const Light* light = light_.Get();
  // The gradient sky needs a perspective camera that clears its colour; otherwise the camera's own
  // background is used.
  const bool sky = clearColor && light && light->sky && !camera.orthographic;
  const Color bg = sky ? light->skyBottom : camera.backgroundColor;
  glClearColor(bg.r, bg.g, bg.b, 1);
  // glClear obeys the write masks, and blended draws leave depth writes off; without this the
  // depth buffer would keep its old contents.
  glDepthMask(GL_TRUE);
  glStencilMask(0xff);
  glClear((clearColor ? GL_COLOR_BUFFER_BIT : 0u) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  const ViewInfo view = ViewOf(camera);
  device_.SetLighting(LightingOf(light, view));
  glDisable(GL_CULL_FACE);  // each mesh turns it on when it is closed
  // Lets a later draw at exactly the same depth pass, which GL's default GL_LESS would reject.
  glDepthFunc(GL_LEQUAL);
  // Alpha has its own factors so that it builds up as coverage: 0.5 over 0.5 gives 0.75, where the
  // colour factors would leave it at 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  bool outlinesDone = false;
  // Relies on the list coming in rising queue order, because the backdrop is drawn once, at the
  // first item of queue 2500 or more.
  for (const RenderItem& item : RenderService::Get().BuildRenderList(camera)) {
    if (!item.renderer || UnderCanvas(*item.renderer)) continue;
    // Rims go around solid things and under glass and x-ray.
    if (!outlinesDone && item.renderQueue >= 2500) {
      DrawBackdrop(camera, view, sky);
      outlinesDone = true;
    }
    DrawRenderer(*item.renderer, item.materialIndex, view);
  }
  // Reached when the list held nothing blended, or nothing at all.
  if (!outlinesDone) DrawBackdrop(camera, view, sky);
  for (const auto& h : particles_)
    if (ParticleSystem* ps = h.Get(); ps && (camera.cullingMask & (1u << (ps->gameObject()->layer() & 31))))
      DrawParticles(*ps, view);
  // Leaves depth writes on and blending off for whatever draws next.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// The order matters: shadows and rims have to land on top of the sky.
void SceneRenderer::DrawBackdrop(const Camera& camera, const ViewInfo& view, bool sky) {
  if (const Light* light = light_.Get(); sky && light) sky_.Draw(view.viewProjection, light->skyTop, light->skyBottom);
  DrawBlobShadows(camera, view);
  DrawOutlines(camera, view);
}

// Gathers the shadows of all visible blobs into one batch of flat quads, so they cost a single
// draw. Nothing is drawn without a light that has shadows on.
void SceneRenderer::DrawBlobShadows(const Camera& camera, const ViewInfo& view) {
  const Light* light = light_.Get();
  if (!light || !light->shadows || blobs_.empty()) return;
  // Lifted a little off the ground and pulled toward the eye in depth, so the ground never wins.
  constexpr float kLift = 0.03f;
  std::vector<GlVertex> vertices;
  std::vector<std::uint32_t> indices;
  for (const auto& h : blobs_) {
    BlobShadow* blob = h.Get();
    if (!blob || !blob->isActiveAndEnabled() || !(camera.cullingMask & (1u << (blob->gameObject()->layer() & 31)))) continue;
    const BlobShadow::Footprint f = blob->ComputeFootprint();
    if (f.empty) continue;
    // The strengths multiply: a light at 0.8 and a blob at 0.5 darken by 0.4.
    const float alpha = std::clamp(light->shadowStrength * blob->strength, 0.0f, 1.0f);
    const Color c{0, 0, 0, alpha};
    const Vector3 centre = f.center + Vector3(0, kLift, 0);
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const Vector3 n{0, 1, 0};
    // The corners go round the footprint, and both triangles share the diagonal from the first to
    // the third.
    vertices.push_back({centre - f.halfX - f.halfZ, n, {0, 0}, c});
    vertices.push_back({centre + f.halfX - f.halfZ, n, {1, 0}, c});
    vertices.push_back({centre + f.halfX + f.halfZ, n, {1, 1}, c});
    vertices.push_back({centre - f.halfX + f.halfZ, n, {0, 1}, c});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  if (indices.empty()) return;
  ApplyKind(ShadingKind::Transparent);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Negative values move the quads toward the eye in the depth test. The offset is global state,
  // so it is switched off again after the draw.
  glPolygonOffset(-1, -4);
  SurfaceParams p;
  p.viewProjection = view.viewProjection;
  p.viewport = view.viewport;
  // The dot's alpha fades to its rim, which turns the square quad into a soft round shadow.
  p.texture = device_.textures().softDot().id;
  device_.DrawImmediate(vertices, indices, p);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Draws what BeginFrame gathered below this root, in that order: particles first, then lines. A
// root with no extras returns at once.
void SceneRenderer::DrawCanvasExtras(const Canvas* root, const ViewInfo& view) {
  auto it = canvasExtras_.find(root);
  if (it == canvasExtras_.end()) return;
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  for (const auto& h : it->second) {
    Component* c = h.Get();
    if (!c) continue;
    if (auto* ps = dynamic_cast<ParticleSystem*>(c)) DrawParticles(*ps, view);
    if (auto* line = dynamic_cast<LineRenderer*>(c)) {
      const auto& mats = line->sharedMaterials();
      DrawLine(*line, mats.empty() ? nullptr : mats.front().get(), view);
    }
  }
}

// Tries the known renderer types in turn, and the first match draws; other types draw nothing. An
// index outside the material list gives a null material, for which each draw method has its own
// fallback.
void SceneRenderer::DrawRenderer(Renderer& renderer, int materialIndex, const ViewInfo& view) {
  const auto& mats = renderer.sharedMaterials();
  const Material* m = materialIndex >= 0 && materialIndex < static_cast<int>(mats.size()) ? mats[static_cast<size_t>(materialIndex)].get() : nullptr;
  if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer)) return DrawSkinned(*skinned, m, view);
  if (auto* mr = dynamic_cast<MeshRenderer*>(&renderer)) {
    if (const Mesh* mesh = mr->drawnMesh()) DrawMesh(renderer, *mesh, m, view);
    return;
  }
  if (auto* line = dynamic_cast<LineRenderer*>(&renderer)) return DrawLine(*line, m, view);
  if (auto* text = dynamic_cast<TextMesh*>(&renderer)) return DrawText(*text, m, view);
  if (auto* sprite = dynamic_cast<SpriteRenderer*>(&renderer)) return DrawSprite(*sprite, m, view);
}

namespace {

// Fills the settings shared by the draw methods. Without a material the surface is lit and keeps
// the default colour and texture; unlit and x-ray materials turn lighting off.
SurfaceParams ParamsFor(const Material* m, const Matrix4& model, const ViewInfo& view, GlTextureCache& textures) {
  SurfaceParams p;
  p.model = model;
  p.viewProjection = view.viewProjection;
  p.viewport = view.viewport;
  if (m) {
    p.color = m->color();
    p.texture = textures.Get(m->texture()).id;
    p.lit = m->kind() == ShadingKind::Lit || m->kind() == ShadingKind::Transparent;
  } else {
    p.lit = true;
  }
  return p;
}

// Drawables without a material of their own (lines, text, sprites) blend like glass.
ShadingKind KindOr(const Material* m, ShadingKind fallback) { return m ? m->kind() : fallback; }

}  // namespace

void SceneRenderer::DrawMesh(Renderer& r, const Mesh& mesh, const Material* m, const ViewInfo& view) {
  ApplyKind(KindOr(m, ShadingKind::Lit));
  const Matrix4 model = r.transform()->localToWorldMatrix();
  // Fetched before the view test, so a mesh that is out of view still counts as used and stays on
  // the GPU.
  MeshEntry& entry = EntryOf(mesh);
  // The part boxes are in the mesh's own space, so the matrix has to include the model transform.
  const std::vector<MeshParts::Range> ranges = MeshParts::InView(entry.parts, view.viewProjection * model);
  if (ranges.empty()) return;
  ApplyCulling(mesh, model);
  const SurfaceParams params = ParamsFor(m, model, view, device_.textures());
  for (const MeshParts::Range& range : ranges) device_.Draw(entry.geometry, params, range.firstIndex, range.indexCount);
  // Lines, text, sprites and particles do not set culling themselves and count on finding it off.
  glDisable(GL_CULL_FACE);
}

// The pose changes the vertices, so they are built and sent anew on each draw, with no cached copy
// and no view test.
void SceneRenderer::DrawSkinned(SkinnedMeshRenderer& r, const Material* m, const ViewInfo& view) {
  const Mesh* mesh = r.sharedMesh().get();
  if (!mesh || mesh->triangles().empty()) return;
  std::vector<GlVertex> vertices;
  std::vector<std::uint32_t> indices;
  BuildVertices(*mesh, r.BakedVertices(), vertices, indices);
  ApplyKind(KindOr(m, ShadingKind::Lit));
  const Matrix4 model = r.transform()->localToWorldMatrix();
  ApplyCulling(*mesh, model);
  device_.DrawImmediate(vertices, indices, ParamsFor(m, model, view, device_.textures()));
  glDisable(GL_CULL_FACE);
}

// Builds a ribbon that faces the viewer: two vertices per point, pushed apart at right angles to
// both the line and the direction to the eye.
void SceneRenderer::DrawLine(LineRenderer& line, const Material* m, const ViewInfo& view) {
  std::vector<Vector3> points = line.WorldPositions();
  if (points.size() < 2) return;
  // Repeating the first point closes the loop with one more segment.
  if (line.loop) points.push_back(points.front());
  const size_t n = points.size();
  std::vector<GlVertex> vertices;
  std::vector<std::uint32_t> indices;
  vertices.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    // Inner points take their direction from both neighbours, which smooths the bend; the ends use
    // the one they have.
    const Vector3 prev = points[i > 0 ? i - 1 : i], next = points[i + 1 < n ? i + 1 : i];
    Vector3 tangent = next - prev;
    // Neighbours at the same place give no direction, and normalising zero would give NaN.
    if (glm::length(tangent) < 1e-9f) tangent = view.right;
    // In an orthographic view all points are seen along the same direction; in perspective it
    // differs from point to point.
    const Vector3 toEye = view.orthographic ? -view.forward : view.position - points[i];
    Vector3 side = glm::cross(glm::normalize(tangent), toEye);
    // A line running straight at the eye has no sideways direction, so the view's up stands in.
    side = glm::length(side) > 1e-9f ? glm::normalize(side) : view.up;
    // Runs from 0 to 1 by point number, not by length: 5 points give 0, 0.25, 0.5, 0.75 and 1. At
    // least two points are left here, so n - 1 is not zero.
    const float t = static_cast<float>(i) / static_cast<float>(n - 1);
    const float half = line.WidthAt(t) * 0.5f;
    const Color c = line.ColorAt(t);
    vertices.push_back({points[i] - side * half, -view.forward, {t, 0}, c});
    vertices.push_back({points[i] + side * half, -view.forward, {t, 1}, c});
  }
  for (std::uint32_t i = 0; i + 1 < n; ++i) {
    // Segment 1 starts at vertex 2 and gives the triangles 2, 3, 4 and 3, 5, 4.
    const std::uint32_t a = i * 2;
    indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
  }
  ApplyKind(KindOr(m, ShadingKind::Transparent));
  // The points are already in world space, hence the identity matrix.
  SurfaceParams p = ParamsFor(m, Matrix4(1.0f), view, device_.textures());
  p.lit = false;
  device_.DrawImmediate(vertices, indices, p);
}

// Lays out the text in its own space, with y up and the anchor at the origin, then draws all
// glyphs as one batch of quads.
void SceneRenderer::DrawText(TextMesh& text, const Material* m, const ViewInfo& view) {
  if (text.text.empty()) return;
  const auto font = Font::Get();
  // Size 10 at character size 1 gives an em of kAdvance / 0.55, so a character 0.55 em wide
  // advances by kAdvance.
  const float em = static_cast<float>(text.fontSize > 0 ? text.fontSize : kDefaultTextMeshSize) * text.characterSize * kTextMeshUnit;
  const float pxToWorld = em / static_cast<float>(kTextMeshPixels);
  // Lines and their widths first, for the anchor.
  std::vector<std::u32string> lines(1);
  for (char32_t cp : RichText::DecodeUtf8(text.text)) {
    if (cp == U'\n')
      lines.emplace_back();
    else
      lines.back().push_back(cp);
  }
  std::vector<float> widths;
  for (const auto& l : lines) {
    float w = 0;
    // Has to add up the same advances and kerning as the pen does below, or centred and
    // right-aligned lines would shift.
    for (size_t i = 0; i < l.size(); ++i) w += font->Advance(l[i], em) + (i + 1 < l.size() ? font->Kerning(l[i], l[i + 1], em) : 0);
    widths.push_back(w);
  }
  const float lineHeight = font->LineHeight(em) * text.lineSpacing;
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  const int a = text.anchorIndex();
  // The index counts in rows of three from the top left: 5 gives column 2 and row 1, so ax = 1
  // (right) and ayFromTop = 0.5 (middle).
  const float ax = static_cast<float>(a % 3) * 0.5f, ayFromTop = static_cast<float>(a / 3) * 0.5f;
  // The height of the block's top above the anchor: 0 hangs the text below it, 0.5 centres it.
  const float top = blockHeight * ayFromTop;

  std::vector<GlVertex> vertices;
  std::vector<std::uint32_t> indices;
  for (size_t li = 0; li < lines.size(); ++li) {
    float pen = -widths[li] * ax;
    // The baseline lies one ascent below the line's top, and each further line moves down by the
    // line height.
    const float baseline = top - font->Ascent(em) - lineHeight * static_cast<float>(li);
    const auto& l = lines[li];
    for (size_t i = 0; i < l.size(); ++i) {
      const GlyphQuad& g = device_.glyphs().Glyph(*font, l[i], kTextMeshPixels);
      if (!g.empty) {
        const float x0 = pen + g.xOffset * pxToWorld, x1 = x0 + g.width * pxToWorld;
        // Glyph offsets count downward while the text's y points up, so they are subtracted: an
        // offset of -33 puts the top 33 scaled pixels above the baseline.
        const float y0 = baseline - g.yOffset * pxToWorld, y1 = y0 - g.height * pxToWorld;
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const Vector3 n{0, 0, -1};
        vertices.push_back({{x0, y0, 0}, n, {g.u0, g.v0}, text.color});
        vertices.push_back({{x1, y0, 0}, n, {g.u1, g.v0}, text.color});
        vertices.push_back({{x1, y1, 0}, n, {g.u1, g.v1}, text.color});
        vertices.push_back({{x0, y1, 0}, n, {g.u0, g.v1}, text.color});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      }
      pen += font->Advance(l[i], em) + (i + 1 < l.size() ? font->Kerning(l[i], l[i + 1], em) : 0);
    }
  }
  // Glyph edges are partly covered pixels and need blending, so an opaque material is drawn as
  // transparent and only x-ray is kept.
  ApplyKind(m && m->kind() == ShadingKind::XRay ? ShadingKind::XRay : ShadingKind::Transparent);
  // No material is passed, because its texture would be replaced by the atlas anyway; its colour
  // is put in below.
  SurfaceParams p = ParamsFor(nullptr, text.transform()->localToWorldMatrix(), view, device_.textures());
  p.color = m ? m->color() : Color::White();
  p.texture = device_.glyphs().texture();
  p.coverage = true;
  p.lit = false;
  device_.DrawImmediate(vertices, indices, p);
}

// Draws one quad centred on the sprite's own origin. Flipping swaps the texture coordinates and
// leaves the corners where they are.
void SceneRenderer::DrawSprite(SpriteRenderer& sprite, const Material* m, const ViewInfo& view) {
  const float hx = sprite.size.x * 0.5f, hy = sprite.size.y * 0.5f;
  const float u0 = sprite.flipX ? 1.f : 0.f, u1 = 1 - u0;
  // Pictures keep their rows from the top.
  const float v0 = sprite.flipY ? 0.f : 1.f, v1 = 1 - v0;
  const Vector3 n{0, 0, -1};
  const std::vector<GlVertex> vertices{{{-hx, -hy, 0}, n, {u0, v0}, sprite.color},
                                       {{hx, -hy, 0}, n, {u1, v0}, sprite.color},
                                       {{hx, hy, 0}, n, {u1, v1}, sprite.color},
                                       {{-hx, hy, 0}, n, {u0, v1}, sprite.color}};
  // Pictures may have see-through pixels, so opaque kinds are blended too.
  ApplyKind(KindOr(m, ShadingKind::Transparent) == ShadingKind::XRay ? ShadingKind::XRay : ShadingKind::Transparent);
  SurfaceParams p = ParamsFor(m, sprite.transform()->localToWorldMatrix(), view, device_.textures());
  // The sprite's picture replaces the material's texture, while the material's colour stays.
  p.texture = device_.textures().Get(sprite.sprite).id;
  p.lit = false;
  device_.DrawImmediate(vertices, {0, 1, 2, 0, 2, 3}, p);
}

void SceneRenderer::DrawParticles(ParticleSystem& system, const ViewInfo& view) {
  const auto& particles = system.particles();
  if (particles.empty()) return;
  const Vector3 scale = system.transform()->lossyScale();
  // Takes the mean of the x and y scale and ignores z: a scale of (2, 4) makes particles 3 times
  // as large. Absolute values keep a mirrored system from shrinking or inverting them.
  const float sizeScale = system.worldSpace() ? 1.0f : (std::abs(scale.x) + std::abs(scale.y)) * 0.5f;
  std::vector<GlVertex> vertices;
  std::vector<std::uint32_t> indices;
  vertices.reserve(particles.size() * 4);
  indices.reserve(particles.size() * 6);
  const Vector3 n = -view.forward;
  for (const Particle& p : particles) {
    const Vector3 c = system.ToWorld(p.position);
    const float half = p.startSize * sizeScale * 0.5f;
    // Fade out over the last third of the life.
    const float life = p.startLifetime > 0 ? p.remainingLifetime / p.startLifetime : 0;
    Color col = p.startColor;
    // With a fifth of its life left a particle has 0.6 of its alpha; above one third it has all of
    // it. A start lifetime of zero or less makes it invisible.
    col.a *= std::clamp(life * 3.0f, 0.0f, 1.0f);
    // Spanned by the camera's right and up, so each quad faces the view.
    const Vector3 r = view.right * half, u = view.up * half;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // Pictures keep their rows from the top: v 0 is the particle's upper edge.
    vertices.push_back({c - r - u, n, {0, 1}, col});
    vertices.push_back({c + r - u, n, {1, 1}, col});
    vertices.push_back({c + r + u, n, {1, 0}, col});
    vertices.push_back({c - r + u, n, {0, 0}, col});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  ApplyKind(ShadingKind::Transparent);
  SurfaceParams params;
  params.viewProjection = view.viewProjection;
  params.viewport = view.viewport;
  params.texture = system.sprite.empty() ? device_.textures().softDot().id : device_.textures().Get(system.sprite).id;
  device_.DrawImmediate(vertices, indices, params);
}

// Draws a rim around each highlighted object in two passes over its meshes, using the stencil
// buffer. The stencil is cleared for each outline, so one object's mark does not cut into the rim
// of the next.
void SceneRenderer::DrawOutlines(const Camera& camera, const ViewInfo& view) {
  if (outlines_.empty()) return;
  glEnable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  for (const auto& h : outlines_) {
    auto* outline = dynamic_cast<OutlineHighlight*>(h.Get());
    if (!outline || !outline->visible()) continue;
    std::vector<std::pair<Renderer*, const Mesh*>> meshes;
    // Only mesh renderers on layers this camera sees get a rim; other renderer types are left out.
    for (Renderer* r : outline->Renderers())
      if (auto* mr = dynamic_cast<MeshRenderer*>(r); mr && mr->isActiveAndEnabled() &&
                                                     (camera.cullingMask & (1u << (mr->gameObject()->layer() & 31))))
        if (const Mesh* mesh = mr->drawnMesh()) meshes.emplace_back(mr, mesh);
    if (meshes.empty()) continue;
    // Mark the object's own pixels, then draw the pushed-out copy everywhere else.
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilMask(0xff);
    glStencilFunc(GL_ALWAYS, 1, 0xff);
    // Writes 1 wherever a mesh covers a pixel. Colour is masked and the depth test is off, so
    // nothing shows yet and parts behind other things are marked too.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // All meshes of the object are marked before any rim is drawn, so no rim appears where its own
    // parts overlap.
    for (auto& [r, mesh] : meshes) {
      SurfaceParams p;
      p.model = r->transform()->localToWorldMatrix();
      p.viewProjection = view.viewProjection;
      p.viewport = view.viewport;
      device_.Draw(GeometryOf(*mesh), p);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // From here on only pixels outside the mark pass, which leaves just the part of the widened
    // copy that sticks out.
    glStencilFunc(GL_NOTEQUAL, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // Rims are depth tested again, so nearer solid things hide them; depth writes stay off.
    glEnable(GL_DEPTH_TEST);
    for (auto& [r, mesh] : meshes) {
      SurfaceParams p;
      p.model = r->transform()->localToWorldMatrix();
      p.viewProjection = view.viewProjection;
      p.viewport = view.viewport;
      p.color = outline->outlineColor;
      p.outlinePixels = outline->outlineWidth;
      device_.Draw(GeometryOf(*mesh), p);
    }
  }
  // Leaves the stencil empty and switched off, so the draws that follow are not cut by it.
  glStencilMask(0xff);
  glClear(GL_STENCIL_BUFFER_BIT);
  glDisable(GL_STENCIL_TEST);
}

}  // namespace engine::sdl
