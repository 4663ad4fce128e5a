/*
 * Exposes the outline's colour and width as fields and gathers the renderers from its object
 * downwards afresh on each call, giving an empty list when it has no object.
 */
#include "engine/render/Outline.h"

#include "engine/core/GameObject.h"
#include "engine/math/Json.h"
#include "engine/render/Renderer.h"

namespace engine {

void Outline::Describe(TypeBuilder<Outline>& t) {
  t.Field("outlineColor", &Outline::outlineColor).Field("outlineWidth", &Outline::outlineWidth);
}

std::vector<Renderer*> Outline::Renderers() const {
  return gameObject() ? gameObject()->GetComponentsInChildren<Renderer>() : std::vector<Renderer*>{};
}

}  // namespace engine
