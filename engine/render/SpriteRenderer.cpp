/*
 * Publishes the sprite's picture, tint, flips and size as named fields; its materials and sorting
 * order are described by Renderer.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/math/Json.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
  t.Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("size", &SpriteRenderer::size);
}

}  // namespace engine
