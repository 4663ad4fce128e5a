/*
 * Keeps the pressed flag and the interactable switch of a pressable widget and turns them into one
 * tint on the target graphic. Pointer, enable and disable callbacks change the flag and then go
 * through ApplyTint, which works the colour out afresh from the current state.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Json.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void Selectable::Describe(TypeBuilder<Selectable>& t) {
  t.Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("colorTint", &Selectable::colorTint)
      .Field("normalColor", &Selectable::normalColor)
      .Field("pressedColor", &Selectable::pressedColor)
      .Field("disabledColor", &Selectable::disabledColor)
      .Field("colorMultiplier", &Selectable::colorMultiplier);
}

RectTransform* Selectable::rectTransform() const { return RectTransform::Of(transform()); }

void Selectable::Awake() {
  gameObject()->UseTransform<RectTransform>();
  // A target already set before this point is kept.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  // Switching off drops a press in progress, so switching on again does not show the pressed
  // colour.
  if (!on) pressed_ = false;
  ApplyTint();
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::GroupsAllowInteraction(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnEnable() { ApplyTint(); }
void Selectable::OnDisable() {
  pressed_ = false;
  ApplyTint();
}
// Canvas groups above may change without telling us.
void Selectable::Update() { ApplyTint(); }

void Selectable::ApplyTint() {
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  if (!colorTint) {
    g->SetTint(Color::White());
    return;
  }
  // Disabled wins over pressed: a canvas group that blocks interaction during a press shows the
  // disabled colour at once.
  const Color c = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
  // The cap applies per channel after multiplying: with a multiplier of 2, 0.784 becomes 1 and an
  // alpha of 0.5 also becomes 1.
  g->SetTint({std::min(c.r * colorMultiplier, 1.0f), std::min(c.g * colorMultiplier, 1.0f),
              std::min(c.b * colorMultiplier, 1.0f), std::min(c.a * colorMultiplier, 1.0f)});
}

}  // namespace engine
