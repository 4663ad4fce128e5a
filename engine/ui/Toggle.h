#pragma once
// An on/off switch: a click flips it; the check graphic shows while it is on. The value-changed
// listeners hear every change, by click or by code.
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Toggle, Selectable)
  static void Describe(TypeBuilder<Toggle>& t);

  UiEvent<bool> onValueChanged;
  Handle<Graphic> graphic;  // the check mark

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(PointerEventData& e) override;

 protected:
  void OnEnable() override;

 private:
  void ShowCheck();
  bool isOn_ = true;
};

}  // namespace engine
