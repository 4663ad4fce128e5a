#pragma once
// A value between min and max set by dragging along the slider's area. The fill rect stretches
// from the start to the value, the handle rect sits at the value. The value-changed listeners hear
// every change of the value, whether by drag or by code (a tween walking the slider); use
// SetValueWithoutNotify to stay silent.
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
  ENGINE_COMPONENT(Slider, Selectable)
  static void Describe(TypeBuilder<Slider>& t);

  UiEvent<float> onValueChanged;
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float minValue() const { return min_; }
  void SetMinValue(float v);
  float maxValue() const { return max_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);
  SliderDirection direction() const { return direction_; }
  void SetDirection(SliderDirection d);

  // 0..1 between min and max.
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  // The value a pointer at `screenPoint` would pick (the automation driver's drag target).
  float ValueAtScreenPoint(Vector2 screenPoint) const;
  // Screen pixel where the handle (or the fill's end) sits for a value.
  Vector2 ScreenPointOfValue(float v) const;

  void OnPointerDown(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  void UpdateVisuals();
  // The rect the pointer moves along: the handle's parent, else the fill's parent, else our own.
  RectTransform* TrackRect() const;
  int axis() const;
  bool reversed() const;
  void UpdateDrag(Vector2 screenPoint);

  float value_ = 0;
  float min_ = 0, max_ = 1;
  bool wholeNumbers_ = false;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  bool awake_ = false;
  Vector2 handleOffset_{0, 0};  // where on the handle it was grabbed, so it does not jump
};

}  // namespace engine
