/*
 * Keeps one mesh pointer with a flag saying whether this filter may edit it; assigning a shared
 * mesh clears the flag, and the first editable request swaps in a copy.
 */
#include "engine/render/MeshFilter.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void MeshFilter::Describe(TypeBuilder<MeshFilter>& t) {
  t.Property("mesh", &MeshFilter::meshName, &MeshFilter::SetMeshName);
}

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> m) {
  mesh_ = std::move(m);
  source_ = mesh_ ? mesh_->name() : std::string();
  owned_ = false;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (mesh_ && !owned_) {
    mesh_ = std::make_shared<Mesh>(*mesh_);
    owned_ = true;
  }
  return mesh_;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> m) {
  SetSharedMesh(std::move(m));
  owned_ = true;
}

void MeshFilter::SetMeshName(const std::string& nameOrPath) {
  if (nameOrPath.empty()) {
    SetSharedMesh(nullptr);
    return;
  }
  SetSharedMesh(Mesh::Load(nameOrPath));
  // Must follow SetSharedMesh, which overwrites source_ with the mesh's own name; the field has to
  // read back as the path given.
  source_ = nameOrPath;
}

}  // namespace engine
