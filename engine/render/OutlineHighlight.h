#pragma once
// The glow drawn around a tappable thing (a trunk, a wheel, a loose item): the renderers on its
// object and below get a coloured rim of a width in pixels while the component is enabled.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {

class Renderer;

class OutlineHighlight : public Component {
  ENGINE_COMPONENT(OutlineHighlight, void)
  static void Describe(TypeBuilder<OutlineHighlight>& t);

  Color outlineColor{1, 0.85f, 0.2f, 1};
  float outlineWidth = 4;

  // Whether the rim shows now: enabled on an active object.
  bool visible() const { return isActiveAndEnabled(); }
  // The renderers the rim goes around (this object's and its active descendants').
  std::vector<Renderer*> Renderers() const;
};

}  // namespace engine
