#pragma once
// Lays its active children out in a row (horizontal) or a column (vertical): padding, spacing,
// alignment of the children as a block, and optionally their sizes (from what they report,
// stretched when force-expand is on). Inactive children and children that ignore layout are
// skipped, so hiding an item closes the gap. Reports the row's size to a fitter or a parent group.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
  ENGINE_COMPONENT(LayoutGroup, void)
  static void Describe(TypeBuilder<LayoutGroup>& t);

  RectOffset padding;
  float spacing = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  bool vertical() const { return vertical_; }

  RectTransform* rectTransform() const;
  // Queues this group's layout (after a change of its settings from code).
  void SetDirty();

  // ILayoutElement
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  float minWidth() const override { return totals_[0].min; }
  float preferredWidth() const override { return totals_[0].preferred; }
  float flexibleWidth() const override { return totals_[0].flexible; }
  float minHeight() const override { return totals_[1].min; }
  float preferredHeight() const override { return totals_[1].preferred; }
  float flexibleHeight() const override { return totals_[1].flexible; }
  // ILayoutController
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

 protected:
  explicit LayoutGroup(bool vertical) : vertical_(vertical) {}
  LayoutGroup() = default;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Totals {
    float min = 0, preferred = 0, flexible = 0;
  };
  void CalcAlongAxis(int axis);
  void SetChildrenAlongAxis(int axis);
  void SetChildren(int axis);
  void ChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float AlignmentOnAxis(int axis) const;

  bool vertical_ = false;
  Totals totals_[2];
  std::vector<RectTransform*> children_;  // the children of one pass of a rebuild, cleared after
};

}  // namespace engine
