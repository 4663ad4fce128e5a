#pragma once
// An outline drawn around the graphic on the same node (money labels, bubble texts): the graphic
// is drawn again in the effect colour, shifted by the distance in the four diagonal directions.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {

class Outline : public Component {
  ENGINE_COMPONENT(Outline, void)
  static void Describe(TypeBuilder<Outline>& t);

  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
  bool useGraphicAlpha = true;  // the outline fades with the graphic
};

}  // namespace engine
