/*
 * Registers the rim's colour and width under their field names and collects the renderers it
 * surrounds on demand, so children added later are included; without an object the list is empty.
 */
#include "engine/render/OutlineHighlight.h"

#include "engine/core/GameObject.h"
#include "engine/math/Json.h"
#include "engine/render/Renderer.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void OutlineHighlight::Describe(TypeBuilder<OutlineHighlight>& t) {
  t.Field("outlineColor", &OutlineHighlight::outlineColor).Field("outlineWidth", &OutlineHighlight::outlineWidth);
}

std::vector<Renderer*> OutlineHighlight::Renderers() const {
  return gameObject() ? gameObject()->GetComponentsInChildren<Renderer>() : std::vector<Renderer*>{};
}

}  // namespace engine
