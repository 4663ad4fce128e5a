/*
 * Gives a drawable node the parts it needs, mixes its final colour and tests screen points against
 * its rect. Enabling and disabling queue a layout, because only active components count towards a
 * node's size, while colour and tint changes leave layout alone.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/math/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void Graphic::Describe(TypeBuilder<Graphic>& t) {
  t.Property("color", &Graphic::color, &Graphic::SetColor).Field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(transform()); }
CanvasRenderer* Graphic::canvasRenderer() const { return GetComponent<CanvasRenderer>(); }
Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(true); }

// Each part is added only if absent, so a node prepared by a template keeps its own.
void Graphic::Awake() {
  // Templates make interface nodes with their rect transform and renderer already.
  if (!RectTransform::Of(transform())) gameObject()->UseTransform<RectTransform>();
  if (!GetComponent<CanvasRenderer>()) gameObject()->AddComponent<CanvasRenderer>();
}

void Graphic::OnEnable() { SetLayoutDirty(); }
void Graphic::OnDisable() { SetLayoutDirty(); }

void Graphic::SetLayoutDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

Color Graphic::drawColor() const {
  // The factors multiply: colour alpha 0.8, tint 0.5, renderer 0.5 and group 1 draw at 0.2. A
  // missing renderer counts as 1.
  Color c{color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
  if (const CanvasRenderer* r = canvasRenderer()) c.a *= r->GetAlpha();
  c.a *= CanvasGroup::GroupAlpha(gameObject());
  return c;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
  const RectTransform* rt = rectTransform();
  return rt && UiService::RectangleContainsScreenPoint(*rt, screenPoint);
}

}  // namespace engine
