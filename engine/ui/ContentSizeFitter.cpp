/*
 * Resizes its node along each axis to the minimum or preferred size LayoutRebuilder reports, and
 * marks the layout for rebuild whenever it is switched on or off.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& t) {
  t.Field("horizontalFit", &ContentSizeFitter::horizontalFit).Field("verticalFit", &ContentSizeFitter::verticalFit);
}

RectTransform* ContentSizeFitter::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void ContentSizeFitter::OnEnable() {
  // Comes before the mark, since rectTransform() yields null for any other kind of transform.
  gameObject()->UseTransform<RectTransform>();
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}
void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void ContentSizeFitter::Fit(Axis axis) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const FitMode mode = axis == Axis::Horizontal ? horizontalFit : verticalFit;
  // Leaves the axis untouched, so a text can keep a set width and grow only in height.
  if (mode == FitMode::Unconstrained) return;
  const float size = mode == FitMode::MinSize ? LayoutRebuilder::GetMinSize(*rt, axis) : LayoutRebuilder::GetPreferredSize(*rt, axis);
  rt->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine
