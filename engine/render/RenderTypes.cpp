/*
 * Adds the render component types to the TypeRegistry through one explicit call. Lookups such as
 * ContentLint's go through that registry, and a field check whose type is not found there stays
 * idle.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/GameObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RadialBlur.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

void RegisterRenderTypes() {
  TypeRegistry::Add<Camera>();
  TypeRegistry::Add<RadialBlur>();
  TypeRegistry::Add<Light>();
  TypeRegistry::Add<BlobShadow>();
  // Parent of SkinnedMeshRenderer, TextMesh and SpriteRenderer among others; its Describe holds
  // the materials and sortingOrder entries that theirs do not repeat.
  TypeRegistry::Add<Renderer>();
  TypeRegistry::Add<MeshFilter>();
  TypeRegistry::Add<MeshRenderer>();
  TypeRegistry::Add<SkinnedMeshRenderer>();
  TypeRegistry::Add<OutlineHighlight>();
  TypeRegistry::Add<LineRenderer>();
  TypeRegistry::Add<TextMesh>();
  TypeRegistry::Add<SpriteRenderer>();
  TypeRegistry::Add<ParticleSystem>();
}

}  // namespace engine
