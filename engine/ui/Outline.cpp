/*
 * Describes the outline's colour, distance and alpha switch as fields that the type system can
 * reach.
 */
#include "engine/ui/Outline.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

void Outline::Describe(TypeBuilder<Outline>& t) {
  t.Field("effectColor", &Outline::effectColor)
      .Field("effectDistance", &Outline::effectDistance)
      .Field("useGraphicAlpha", &Outline::useGraphicAlpha);
}

}  // namespace engine
