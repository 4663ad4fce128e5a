#pragma once
// Draws the mesh of the object's mesh filter with its materials (one per sub-mesh slot).
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
  ENGINE_COMPONENT(MeshRenderer, Renderer)
  static void Describe(TypeBuilder<MeshRenderer>&) {}

  // The filter's mesh, or null.
  const Mesh* drawnMesh() const;
  Bounds localBounds() const override;
};

}  // namespace engine
