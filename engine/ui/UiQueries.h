#pragma once
// Questions a test or the automation driver asks of the interface, in the driver's terms: where to
// tap a widget, what a touch would hit, and moving a slider as a drag would.
#include <optional>

#include "engine/math/Math.h"

namespace engine {

class GameObject;

class UiQueries {
 public:
  // The screen pixel at the centre of an interface node (a rect transform under a canvas); none
  // for anything else, so a locator of 3D objects can take over.
  static std::optional<Vector2> TapPoint(const GameObject& node);
  // The topmost interface node a touch at `pixel` reaches, or null.
  static GameObject* HitAt(Vector2 pixel);
  // Sets the node's slider to `value`, telling its listeners; false when it has no slider.
  static bool SetSlider(GameObject& node, float value);
};

}  // namespace engine
