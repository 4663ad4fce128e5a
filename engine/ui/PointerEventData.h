#pragma once
// What the event system tells a widget about the one primary pointer (touch or mouse button 0).
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"

namespace engine {

// One hit of a raycast over the interface: the graphic and its node; topmost first in a list.
struct RaycastResult {
  Handle<GameObject> gameObject;
  Handle<Graphic> graphic;
  int sortingOrder = 0;
  int depth = 0;  // draw position: higher is drawn later, on top
  Vector2 screenPosition{0, 0};
  bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
  Vector2 position{0, 0};       // pixels, origin bottom-left
  Vector2 delta{0, 0};
  Vector2 pressPosition{0, 0};
  PointerSource source = PointerSource::Touch;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Handle<GameObject> pointerPress;     // the object that took the press
  Handle<GameObject> rawPointerPress;  // the object under the pointer at the press
  Handle<GameObject> pointerDrag;      // the object that takes drags of this press
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;  // a drag handler may start dragging at once
};

}  // namespace engine
