/*
 * Holds a mesh with one weight per blend shape and computes the deformed vertices on the CPU.
 * Setting a mesh sizes the weights, and the weight methods check against that size. BakedVertices
 * does the blending; BakeMesh and localBounds both build on it, so they agree on the pose.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& t) {
  t.Property("mesh", &SkinnedMeshRenderer::meshName, &SkinnedMeshRenderer::SetMeshName)
      .Property("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights,
                &SkinnedMeshRenderer::SetBlendShapeWeights);
}

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> m) {
  mesh_ = std::move(m);
  source_ = mesh_ ? mesh_->name() : std::string();
  weights_.assign(mesh_ ? static_cast<size_t>(mesh_->blendShapeCount()) : 0u, 0.0f);
}

void SkinnedMeshRenderer::SetMeshName(const std::string& nameOrPath) {
  SetSharedMesh(nameOrPath.empty() ? nullptr : Mesh::Load(nameOrPath));
  // Has to come after SetSharedMesh, which sets source_ to the mesh's own name; meshName() then
  // returns the string given here.
  source_ = nameOrPath;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (index < 0 || index >= blendShapeCount()) return 0;
  return weights_[static_cast<size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || index >= blendShapeCount()) {
    Log::Warning("blend shape ", index, " out of range on \"", gameObject() ? transform()->Path() : std::string("?"),
                 "\" (", blendShapeCount(), " shapes)");
    return;
  }
  weights_[static_cast<size_t>(index)] = weight;
}

void SkinnedMeshRenderer::SetBlendShapeWeights(const std::vector<float>& w) {
  // The number of weights never changes here: with three shapes, [50] gives 50, 0, 0, and surplus
  // values are ignored.
  for (size_t i = 0; i < weights_.size(); ++i) weights_[i] = i < w.size() ? w[i] : 0.0f;
}

std::vector<Vector3> SkinnedMeshRenderer::BakedVertices() const {
  if (!mesh_) return {};
  std::vector<Vector3> out = mesh_->vertices();
  const auto& shapes = mesh_->blendShapes();
  for (size_t s = 0; s < shapes.size() && s < weights_.size(); ++s) {
    // Offsets of several shapes add up. A weight of 50 gives k = 0.5, half the offset; 150 gives
    // 1.5.
    const float k = weights_[s] / 100.0f;
    if (k == 0) continue;
    for (size_t v = 0; v < out.size(); ++v) out[v] += shapes[s].deltaVertices[v] * k;
  }
  return out;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
  if (!mesh_) {
    out = Mesh();
    return;
  }
  out = *mesh_;
  out.SetVertices(BakedVertices());
  // The bounds must be computed anew because the vertices have just been replaced by the posed
  // ones.
  out.RecalculateBounds();
}

Bounds SkinnedMeshRenderer::localBounds() const {
  // Bakes the whole mesh on each call, and BuildRenderList asks for bounds once per camera, so the
  // cost grows with vertices and non-zero weights.
  const std::vector<Vector3> v = BakedVertices();
  if (v.empty()) return {};
  // Starts from the first vertex with zero size, so the origin is not pulled into the box of an
  // off-centre mesh.
  Bounds b(v[0], Vector3(0));
  for (const Vector3& p : v) b.Encapsulate(p);
  return b;
}

}  // namespace engine
