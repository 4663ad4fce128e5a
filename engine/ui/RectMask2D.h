#pragma once
// Clips the nodes below to this node's rect, for drawing and for touches.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class RectMask2D : public Component {
  ENGINE_COMPONENT(RectMask2D, void)
  static void Describe(TypeBuilder<RectMask2D>&) {}
};

}  // namespace engine
