#pragma once
// Base of the widgets a player presses (button, toggle, slider): the interactable switch, and a
// colour tint on the target graphic for normal, pressed and disabled. A widget is interactable
// when its own switch and every canvas group above allow it; otherwise it still takes the press
// (nothing behind it reacts) but does nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;
class RectTransform;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  ENGINE_COMPONENT(Selectable, void)
  static void Describe(TypeBuilder<Selectable>& t);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Own switch, canvas groups, active and enabled.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  Handle<Graphic> targetGraphic;  // the graphic on the same node when unset
  bool colorTint = true;
  Color normalColor = Color::White();
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
  float colorMultiplier = 1;

  RectTransform* rectTransform() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void ApplyTint();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine
