#pragma once
// Whether the current touch lies over an interface element, so taps on the scene and the home
// walk ignore a finger on a button or a panel. Touch only: mouse clicks answer false.
#include <vector>

#include "engine/ui/EventSystem.h"

namespace game {

class ClickIsOverUI {
 public:
  static bool IsPointerOverUIObject();

 private:
  static std::vector<engine::RaycastResult> results;
};

}  // namespace game
