/*
 * Answers three driver requests by passing them to the widget and event code: the centre of a
 * node, the first raycast hit and a slider write.
 */
#include "engine/ui/UiQueries.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiService.h"

namespace engine {

std::optional<Vector2> UiQueries::TapPoint(const GameObject& node) {
  const auto* rect = dynamic_cast<const RectTransform*>(node.transform());
  // The search for a canvas starts at the node and climbs.
  if (!rect || !node.GetComponentInParent<Canvas>(true)) return std::nullopt;
  return UiService::ScreenCenterOf(*rect);
}

GameObject* UiQueries::HitAt(Vector2 pixel) {
  const auto hits = EventSystem::Current().RaycastAll(pixel);
  return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

bool UiQueries::SetSlider(GameObject& node, float value) {
  auto* slider = node.GetComponent<Slider>();
  if (!slider) return false;
  // The slider clamps the value, so true does not mean it was taken exactly.
  slider->SetValue(value);
  return true;
}

}  // namespace engine
