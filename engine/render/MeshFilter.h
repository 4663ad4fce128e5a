#pragma once
// Holds the mesh a mesh renderer on the same object draws: shared, or this object's own editable copy.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
  ENGINE_COMPONENT(MeshFilter, void)
  static void Describe(TypeBuilder<MeshFilter>& t);

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> m);
  // This object's own copy (made on first use), safe to edit vertex by vertex.
  std::shared_ptr<Mesh> mesh();
  void SetMesh(std::shared_ptr<Mesh> m);

  // The name or asset path the mesh came from (the JSON form of the field).
  std::string meshName() const { return source_; }
  void SetMeshName(const std::string& nameOrPath);

 private:
  std::shared_ptr<Mesh> mesh_;
  std::string source_;
  bool owned_ = false;
};

}  // namespace engine
