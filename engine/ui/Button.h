#pragma once
// A pressable widget: a release over the button that was pressed is a click.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Button, Selectable)
  static void Describe(TypeBuilder<Button>& t);

  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;
  // A click from code (the automation driver, tutorials): runs the listeners when interactable.
  void Press();
};

}  // namespace engine
