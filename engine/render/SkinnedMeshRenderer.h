#pragma once
// A deformable mesh: the faces of the people, whose expressions are named blend shapes weighted
// 0..100 (100 is the shape's full offset; values outside the range extrapolate, as artists expect).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
  ENGINE_COMPONENT(SkinnedMeshRenderer, Renderer)
  static void Describe(TypeBuilder<SkinnedMeshRenderer>& t);

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  // Weights go back to 0, one per blend shape of the new mesh.
  void SetSharedMesh(std::shared_ptr<Mesh> m);
  std::string meshName() const { return source_; }
  void SetMeshName(const std::string& nameOrPath);

  int blendShapeCount() const { return static_cast<int>(weights_.size()); }
  // 0 for an index out of range.
  float GetBlendShapeWeight(int index) const;
  // An index out of range is ignored with a warning naming the object.
  void SetBlendShapeWeight(int index, float weight);
  std::vector<float> blendShapeWeights() const { return weights_; }
  void SetBlendShapeWeights(const std::vector<float>& w);

  // The mesh as posed now: every vertex moved by its weighted blend shape offsets.
  void BakeMesh(Mesh& out) const;
  std::vector<Vector3> BakedVertices() const;

  Bounds localBounds() const override;

 private:
  std::shared_ptr<Mesh> mesh_;
  std::string source_;
  std::vector<float> weights_;
};

}  // namespace engine
