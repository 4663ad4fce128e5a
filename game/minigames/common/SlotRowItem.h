#pragma once
// One slot of a screen's row of slots (the search's and the car cut's loot rows): a copy of the
// row's "item" node whose picture flies in from the place in the world where the thing was
// found. A plain object, not a component: the slot's nodes belong to the screen and go with it.
//
//   slot "item"          the copy, laid out in the row
//     "mask"             the frame that clips the picture once it has landed
//       "icon"           the picture, hidden until the slot is filled
//     "wenhao"           the question mark of an empty slot
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace engine {
class Image;
}

namespace game {

class SlotRowItem {
 public:
  // Wraps a slot that is already in the row.
  explicit SlotRowItem(engine::GameObject* slot);

  // The flight: the picture crosses to the slot in FlyTime while it shrinks (or grows) back to
  // its own scale in ScaleTime.
  static constexpr float FlyTime = 0.35f;
  static constexpr float ScaleTime = 0.3f;

  // `num` copies of the row's slot template `item`, laid into the template's own parent (the
  // row) at scale 1 and position 0, active; the template itself stays as it is.
  static std::vector<engine::GameObject*> CloneSlots(engine::GameObject* item, int num);

  // Shows `sprite` in the slot, flying in from the screen point of `worldFrom`; `landed` runs
  // when it is in the frame (never when the screen went first).
  void FlyIn(const std::string& sprite, const engine::Vector3& worldFrom, std::function<void()> landed);

  engine::Handle<engine::GameObject> go;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Transform> iconparent;
  engine::Vector3 iconscale{1, 1, 1};
  engine::Handle<engine::GameObject> wenhao;
};

}  // namespace game
