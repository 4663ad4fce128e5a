/*
 * Measures a group's children and places them along one axis at a time. The rebuilder first calls
 * the CalculateLayoutInput methods, which store the group's own sizes in totals_, then the
 * SetLayout methods, which share out the rect's real size using those totals. For each axis the
 * work takes one of two forms: along the group's direction children queue one after another, and
 * across it each is sized and aligned alone. The child list is gathered afresh for every pass.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& t) {
  t.Field("padding", &LayoutGroup::padding)
      .Field("spacing", &LayoutGroup::spacing)
      .Field("childAlignment", &LayoutGroup::childAlignment)
      .Field("childControlWidth", &LayoutGroup::childControlWidth)
      .Field("childControlHeight", &LayoutGroup::childControlHeight)
      .Field("childForceExpandWidth", &LayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &LayoutGroup::childForceExpandHeight);
}

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutGroup::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }
void LayoutGroup::OnEnable() {
  // The rect transform must be in place before SetDirty looks it up.
  gameObject()->UseTransform<RectTransform>();
  SetDirty();
}
void LayoutGroup::OnDisable() { SetDirty(); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
  children_ = LayoutRebuilder::LayoutChildren(*rectTransform());
  CalcAlongAxis(0);
  children_.clear();
}
void LayoutGroup::CalculateLayoutInputVertical() {
  children_ = LayoutRebuilder::LayoutChildren(*rectTransform());
  CalcAlongAxis(1);
  children_.clear();
}

void LayoutGroup::ChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const Axis a = axis == 0 ? Axis::Horizontal : Axis::Vertical;
  if (control) {
    min = LayoutRebuilder::GetMinSize(child, a);
    preferred = LayoutRebuilder::GetPreferredSize(child, a);
    flexible = LayoutRebuilder::GetFlexibleSize(child, a);
  } else {
    // A child whose size is not controlled counts with its present size and neither shrinks nor
    // grows, unless force-expand gives it a share below.
    min = preferred = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    flexible = 0;
  }
  // Force-expand guarantees at least one share of the spare space; a larger reported value stands.
  if (expand) flexible = std::max(flexible, 1.0f);
}

void LayoutGroup::CalcAlongAxis(int axis) {
  const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  // True for the axis across the group: height in a row, width in a column.
  const bool alongOtherAxis = vertical_ != (axis == 1);
  Totals t{pad, pad, 0};
  bool first = true;
  for (RectTransform* child : children_) {
    float min = 0, preferred = 0, flexible = 0;
    ChildSizes(*child, axis, min, preferred, flexible);
    if (alongOtherAxis) {
      // Across the group the largest child decides, with padding counted in.
      t.min = std::max(min + pad, t.min);
      t.preferred = std::max(preferred + pad, t.preferred);
      t.flexible = std::max(flexible, t.flexible);
    } else {
      // Spacing goes between children only. Children of 50 and 30 with a padding sum of 10 and
      // spacing 5 total 95.
      const float gap = first ? 0 : spacing;
      t.min += min + gap;
      t.preferred += preferred + gap;
      t.flexible += flexible;
      first = false;
    }
  }
  t.preferred = std::max(t.min, t.preferred);
  totals_[axis] = t;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  return axis == 0 ? AnchorAlignX(childAlignment) : AnchorAlignYFromTop(childAlignment);
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const Rect r = rectTransform()->rect();
  const float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const float available = axis == 0 ? r.width : r.height;
  // Width 200, padding 10 on both sides and 100 required leave a surplus of 80; alignment 0.5
  // starts the block at 10 + 40 = 50. Too little room makes the surplus negative, and the block
  // overhangs according to the same alignment.
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildrenAlongAxis(int axis) {
  children_ = LayoutRebuilder::LayoutChildren(*rectTransform());
  SetChildren(axis);
  children_.clear();  // never kept past the rebuild
}

void LayoutGroup::SetChildren(int axis) {
  const Rect r = rectTransform()->rect();
  const float size = axis == 0 ? r.width : r.height;
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const float alignment = AlignmentOnAxis(axis);
  const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const float innerSize = size - pad;
  const RectEdge edge = axis == 0 ? RectEdge::Left : RectEdge::Top;
  // Children are placed from the left or the top edge; the positions below are insets from it.
  auto place = [&](RectTransform* child, float pos, float childSize, bool setSize) {
    if (setSize) {
      child->SetInsetAndSizeFromParentEdge(edge, pos, childSize);
    } else {
      const float current = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
      child->SetInsetAndSizeFromParentEdge(edge, pos, current);
    }
  };

  if (vertical_ != (axis == 1)) {
    for (RectTransform* child : children_) {
      float min = 0, preferred = 0, flexible = 0;
      ChildSizes(*child, axis, min, preferred, flexible);
      // With 80 inside the padding, a child preferring 50 gets 50 if rigid and 80 if flexible.
      const float required = std::clamp(innerSize, min, flexible > 0 ? size : preferred);
      const float start = StartOffset(axis, required);
      if (control) {
        place(child, start, required, true);
      } else {
        const float current = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        // The child keeps its own size and is aligned within the space computed for it: 50 in a
        // space of 80 at alignment 0.5 moves by 15.
        place(child, start + (required - current) * alignment, 0, false);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexibleMultiplier = 0;
  // These totals come from the calculate pass of the same axis, so that pass must run first; they
  // already include padding and spacing.
  const Totals& t = totals_[axis];
  const float surplus = size - t.preferred;
  // Spare room either shifts the whole block, when nothing is flexible, or is split by share: 300
  // with 200 preferred and 2 shares gives 50 per share. Padding is taken off for StartOffset
  // because it adds it again.
  if (surplus > 0) {
    if (t.flexible == 0)
      pos = StartOffset(axis, t.preferred - pad);
    else if (t.flexible > 0)
      flexibleMultiplier = surplus / t.flexible;
  }
  // Short of the preferred total, children shrink towards their minimum by one common fraction:
  // size 150 between min 100 and preferred 200 gives 0.5. Equal totals would divide by zero and
  // are skipped.
  float minMaxLerp = 0;
  if (t.min != t.preferred) minMaxLerp = std::clamp((size - t.min) / (t.preferred - t.min), 0.0f, 1.0f);
  for (RectTransform* child : children_) {
    float min = 0, preferred = 0, flexible = 0;
    ChildSizes(*child, axis, min, preferred, flexible);
    float childSize = min + (preferred - min) * minMaxLerp;
    childSize += flexible * flexibleMultiplier;
    if (control) {
      place(child, pos, childSize, true);
    } else {
      const float current = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
      place(child, pos + (childSize - current) * alignment, 0, false);
    }
    // The step is the computed space, not the child's own size, so an uncontrolled child that
    // differs from it does not shift its neighbours.
    pos += childSize + spacing;
  }
}

}  // namespace engine
