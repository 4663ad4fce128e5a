#pragma once
// Turns the primary pointer into interface events (Event Queue over the input of each frame):
// one raycast over every canvas, topmost first; the press goes to the nearest handler above the
// hit node, and the release, click and drags of that press go to the widgets that took it.
// Runs in the input phase, so game code in Update already sees this frame's clicks and can ask
// whether the pointer is over the interface before treating a touch as a touch of the scene.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;

class EventSystem : public EngineService {
 public:
  EventSystem();
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  static EventSystem& Current();

  // Every raycast target under the screen point, topmost first. Targets under a canvas group that
  // does not block raycasts, outside a mask above them, disabled or culled are left out.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
  // The primary pointer is over an interface raycast target: the mouse at any time, a touch
  // while it is down (and in its release frame).
  bool IsPointerOverUI() const;
  static bool IsPointerOverGameObject() { return Current().IsPointerOverUI(); }

  // Pixels a press must travel before it becomes a drag.
  float dragThreshold = 10;
  // Off: the interface takes no input (a press in progress is cancelled).
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);

  // The press in progress, or null.
  const PointerEventData* currentPress() const { return pressing_ ? &data_ : nullptr; }

  // The input step; called by the frame hook.
  void Process();

 private:
  void Press(Vector2 position);
  void Move(Vector2 position);
  void Release(Vector2 position);
  void Cancel();
  RaycastResult TopHit(Vector2 position) const;

  PointerEventData data_;
  bool pressing_ = false;
  bool enabled_ = true;
  int hook_ = 0;
};

}  // namespace engine
