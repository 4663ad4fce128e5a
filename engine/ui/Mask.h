#pragma once
// Stencil mask: the nodes below show (and take touches) only inside the graphic on this node.
// The mask's own graphic is drawn unless showMaskGraphic is off.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class Mask : public Component {
  ENGINE_COMPONENT(Mask, void)
  static void Describe(TypeBuilder<Mask>& t);

  bool showMaskGraphic = true;
};

}  // namespace engine
