/*
 * Looks the mesh up through the object's filter on every call, so a swapped mesh shows at once;
 * without a filter or mesh, the bounds are default ones.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

const Mesh* MeshRenderer::drawnMesh() const {
  const MeshFilter* f = GetComponent<MeshFilter>();
  return f ? f->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
  const Mesh* m = drawnMesh();
  return m ? m->bounds() : Bounds{};
}

}  // namespace engine
