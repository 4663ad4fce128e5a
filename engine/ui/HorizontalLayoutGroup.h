#pragma once
// Children in a row, left to right.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
  ENGINE_COMPONENT(HorizontalLayoutGroup, LayoutGroup)
  static void Describe(TypeBuilder<HorizontalLayoutGroup>&) {}
  HorizontalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace engine
