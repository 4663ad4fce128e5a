#pragma once
// Children in a column, top to bottom.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
  ENGINE_COMPONENT(VerticalLayoutGroup, LayoutGroup)
  static void Describe(TypeBuilder<VerticalLayoutGroup>&) {}
  VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace engine
