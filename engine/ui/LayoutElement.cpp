/*
 * Registers the size overrides for templates and queues a layout when the component is switched on
 * or off, as its values count only while it is active.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/TypeBuilder.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& t) {
  t.Field("ignoreLayout", &LayoutElement::ignore)
      .Field("minWidth", &LayoutElement::minW)
      .Field("minHeight", &LayoutElement::minH)
      .Field("preferredWidth", &LayoutElement::prefW)
      .Field("preferredHeight", &LayoutElement::prefH)
      .Field("flexibleWidth", &LayoutElement::flexW)
      .Field("flexibleHeight", &LayoutElement::flexH)
      .Field("layoutPriority", &LayoutElement::priority);
}

// Writing the fields from code queues nothing by itself. A transform that is not a RectTransform
// casts to null, which the rebuilder ignores.
void LayoutElement::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform())); }
void LayoutElement::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform())); }

}  // namespace engine
