/*
 * Describes the mask's one setting, showMaskGraphic, to the type system.
 */
#include "engine/ui/Mask.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

void Mask::Describe(TypeBuilder<Mask>& t) {
  t.Field("showMaskGraphic", &Mask::showMaskGraphic);
}

}  // namespace engine
