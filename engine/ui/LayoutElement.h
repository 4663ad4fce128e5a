#pragma once
// Overrides the sizes a node reports to its layout group (a negative value leaves them to the
// node's other elements), or takes the node out of the layout.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
  ENGINE_COMPONENT(LayoutElement, void)
  static void Describe(TypeBuilder<LayoutElement>& t);

  bool ignore = false;
  float minW = -1, minH = -1, prefW = -1, prefH = -1, flexW = -1, flexH = -1;
  int priority = 1;

  bool ignoreLayout() const override { return ignore; }
  float minWidth() const override { return minW; }
  float minHeight() const override { return minH; }
  float preferredWidth() const override { return prefW; }
  float preferredHeight() const override { return prefH; }
  float flexibleWidth() const override { return flexW; }
  float flexibleHeight() const override { return flexH; }
  int layoutPriority() const override { return priority; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
