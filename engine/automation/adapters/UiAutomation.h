#pragma once
// Lets the driver play the interface: the "ui" locator (the screen centre of a node's rect under
// a canvas), the hit test (the event system's topmost raycast target, so a popup over a button
// takes the tap) and the slider setter (Slider::SetValue, with its listeners).
//
//   engine::UiAutomation::Attach(engine::AutomationDriver::Of(engine));
namespace engine {

class AutomationDriver;

class UiAutomation {
 public:
  static void Attach(AutomationDriver& driver);
};

}  // namespace engine
