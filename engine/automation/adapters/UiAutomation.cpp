/*
 * Hands the driver four functions: two that locate a node on screen, one that finds what lies
 * under a pixel and one that sets a slider. The locators give nullopt for a node without a
 * RectTransform or a parent Canvas, whereas the slider setter throws, as a request for a missing
 * slider cannot be carried out.
 */
#include "engine/automation/adapters/UiAutomation.h"

#include "engine/automation/AutomationDriver.h"
#include "engine/automation/VerbError.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiService.h"

namespace engine {

void UiAutomation::Attach(AutomationDriver& driver) {
  driver.AddNodeLocator("ui", [](GameObject& node) -> std::optional<Vector2> {
    const auto* rect = dynamic_cast<const RectTransform*>(node.transform());
    if (!rect || !node.GetComponentInParent<Canvas>(true)) return std::nullopt;
    return UiService::ScreenCenterOf(*rect);
  });
  driver.SetRectLocator([](GameObject& node) -> std::optional<Rect> {
    const auto* rect = dynamic_cast<const RectTransform*>(node.transform());
    if (!rect || !node.GetComponentInParent<Canvas>(true)) return std::nullopt;
    return UiService::ScreenRectOf(*rect);
  });
  driver.SetHitTest([](Vector2 pixel) -> GameObject* {
    const auto hits = EventSystem::Current().RaycastAll(pixel);
    // Null means that nothing was hit; the test must come first, as front() of an empty list is
    // undefined.
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
  });
  driver.SetSliderSetter([](GameObject& node, float value) {
    Slider* slider = node.GetComponent<Slider>();
    if (!slider) throw VerbError(node.transform()->Path() + " has no Slider component");
    slider->SetValue(value);
  });
}

}  // namespace engine
