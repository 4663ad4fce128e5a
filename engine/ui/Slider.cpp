/*
 * Turns pointer positions into a value and the value into anchors of the fill and the handle.
 * Value changes made after Awake pass through Set, which clamps, redraws and then, if asked, tells
 * the listeners. A drag runs from the screen point to a local point in the track, to a share of
 * its length, to a value. Both directions of that mapping use the same axis and reversal, so they
 * must change together.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

// The value property uses the silent setter, so writing it calls no listener; the SetValue method
// does notify.
void Slider::Describe(TypeBuilder<Slider>& t) {
  t.Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Property("direction", &Slider::direction, &Slider::SetDirection)
      .Property("minValue", &Slider::minValue, &Slider::SetMinValue)
      .Property("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
      .Property("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
      .Property("value", &Slider::value, &Slider::SetValueWithoutNotify)
      .Method("SetValue", &Slider::SetValue);
}

float Slider::Clamp(float v) const {
  // NaN would pass through std::clamp unchanged, so it is replaced by the minimum first.
  if (std::isnan(v)) v = min_;
  // The limits may be given in reverse, while std::clamp needs the lower one first.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers_) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  if (!awake_) {
    // Template values arrive in any order: clamp once min and max are known too.
    value_ = v;
    return;
  }
  const float c = Clamp(v);
  if (c == value_) {
    // The value can stay the same while the range moved: 0.5 is halfway in 0..1 but a quarter of
    // the way in 0..2.
    UpdateVisuals();
    return;
  }
  // Stored and drawn before the call, so a listener reads the new value, and one that sets the
  // same value again stops at the comparison above.
  value_ = c;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
void Slider::SetMinValue(float v) {
  min_ = v;
  // Runs the current value through the new range; if that changes it, listeners are told.
  Set(value_, true);
}
void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
}
void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
}
void Slider::SetDirection(SliderDirection d) {
  direction_ = d;
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // An empty range counts as the start and avoids dividing by zero.
  if (min_ == max_) return 0;
  // Also holds for reversed limits: min 10, max 0 and value 4 give -6 / -10 = 0.6.
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}
void Slider::SetNormalizedValue(float n) { SetValue(min_ + (max_ - min_) * std::clamp(n, 0.0f, 1.0f)); }

int Slider::axis() const {
  return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}
bool Slider::reversed() const {
  return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::Awake() {
  Selectable::Awake();
  // From here on Set clamps and redraws; the value stored so far is clamped once, without
  // notifying.
  awake_ = true;
  value_ = Clamp(value_);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  Set(value_, false);
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
    // Only the slider's own axis is written. At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1
    // when reversed.
    lo[a] = reversed() ? 1 - n : 0;
    hi[a] = reversed() ? 1 : n;
    fill->SetAnchorMin(lo);
    fill->SetAnchorMax(hi);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
    lo[a] = hi[a] = reversed() ? 1 - n : n;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
  }
}

RectTransform* Slider::TrackRect() const {
  if (RectTransform* h = handleRect.Get())
    if (RectTransform* p = h->parentRect()) return p;
  if (RectTransform* f = fillRect.Get())
    if (RectTransform* p = f->parentRect()) return p;
  return rectTransform();
}

float Slider::ValueAtScreenPoint(Vector2 screenPoint) const {
  RectTransform* track = TrackRect();
  Vector2 local;
  // Returning the current value when the point cannot be mapped leaves the slider where it is.
  if (!track || !UiService::ScreenPointToLocalPointInRectangle(*track, screenPoint, local)) return value_;
  local -= handleOffset_;
  const Rect r = track->rect();
  const int a = axis();
  // The rect's origin need not be zero: with x = -50 and width 100, a local x of 25 gives 75 / 100
  // = 0.75, or 0.25 when reversed.
  const float start = a == 0 ? r.x : r.y, length = a == 0 ? r.width : r.height;
  if (length <= 0) return value_;
  float n = std::clamp((local[a] - start) / length, 0.0f, 1.0f);
  if (reversed()) n = 1 - n;
  return Clamp(min_ + (max_ - min_) * n);
}

Vector2 Slider::ScreenPointOfValue(float v) const {
  RectTransform* track = TrackRect();
  if (!track) return {0, 0};
  float n = min_ == max_ ? 0 : std::clamp((Clamp(v) - min_) / (max_ - min_), 0.0f, 1.0f);
  if (reversed()) n = 1 - n;
  Vector2 at{0.5f, 0.5f};
  at[axis()] = n;
  return Vector2(track->WorldPointOfNormalized(at));
}

void Slider::UpdateDrag(Vector2 screenPoint) { SetValue(ValueAtScreenPoint(screenPoint)); }

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  // Cleared on each accepted press, so an offset from an earlier grab does not shift a jump.
  handleOffset_ = {0, 0};
  // Grabbing the handle keeps it under the finger; pressing elsewhere jumps there.
  if (RectTransform* h = handleRect.Get(); h && UiService::RectangleContainsScreenPoint(*h, e.position)) {
    // The offset is measured in the track's local space, the space ValueAtScreenPoint subtracts it
    // in. The value itself stays put until the first drag.
    RectTransform* track = TrackRect();
    Vector2 local, centre;
    if (track && UiService::ScreenPointToLocalPointInRectangle(*track, e.position, local) &&
        UiService::ScreenPointToLocalPointInRectangle(*track, Vector2(h->WorldPointOfNormalized({0.5f, 0.5f})), centre))
      handleOffset_ = local - centre;
  } else {
    UpdateDrag(e.position);
  }
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
  if (!IsInteractable()) return;
  UpdateDrag(e.position);
}

}  // namespace engine
