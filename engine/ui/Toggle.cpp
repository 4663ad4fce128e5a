/*
 * Flips a stored flag on click and enables or disables the check graphic to match.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void Toggle::Describe(TypeBuilder<Toggle>& t) {
  // Writing the property is silent.
  t.Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify).Field("graphic", &Toggle::graphic);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  // The check is updated before listeners run, so they find the graphic in its new state.
  ShowCheck();
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowCheck();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowCheck();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::ShowCheck() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

}  // namespace engine
