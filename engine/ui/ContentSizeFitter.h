#pragma once
// Sizes its own node to what the node's layout elements report (a text's or a group's preferred
// size): speech bubbles that grow with their text.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class RectTransform;

class ContentSizeFitter : public Component, public ILayoutSelfController {
  ENGINE_COMPONENT(ContentSizeFitter, void)
  static void Describe(TypeBuilder<ContentSizeFitter>& t);

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal() override { Fit(Axis::Horizontal); }
  void SetLayoutVertical() override { Fit(Axis::Vertical); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fit(Axis axis);
  RectTransform* rectTransform() const;
};

}  // namespace engine
