/*
 * Sends pointer clicks through Press, so they meet the same interactable check as clicks from
 * code.
 */
#include "engine/ui/Button.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

void Button::Describe(TypeBuilder<Button>& t) {
  t.Method("Press", &Button::Press);
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
