#pragma once
// The trail a cutting swipe leaves on the screen: a two-point line in the interface, from the
// press point to the finger, green while it is drawn and red when the swipe missed its line.
// A plain object over the screen's "linerenderer" node; the node belongs to the screen.
#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace engine {
class LineRenderer;
}

namespace game {

class SwipeTrail {
 public:
  static constexpr engine::Color Green{0, 1, 0, 1};
  static constexpr engine::Color Red{1, 0, 0, 1};
  // How long a missed swipe's red trail stays.
  static constexpr float WrongTime = 0.5f;

  void Bind(engine::LineRenderer* renderer) { line = renderer; }

  // Point `index` (0 the press, 1 the finger) at a screen point; `IsClear` starts a new trail:
  // shown, both points at the origin, green.
  void SetPos(int index, const engine::Vector3& screenPoint, bool IsClear);
  // Red, with "Common:Wrong".
  void SetWrong();
  void Hide();
  bool IsShown() const;

 private:
  engine::Handle<engine::LineRenderer> line;
};

}  // namespace game
