#pragma once
// One slot of the car-cut screen's row: a copy of the row's "item" node, with the picture of the
// loot put in it flying in from where the loot lay in the car. A plain object, not a component:
// the slot's nodes belong to the screen and go with it.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace engine {
class Image;
}

namespace game {

class CarCutItem;

class CarCutUI_Item {
 public:
  static constexpr float FlyTime = 0.35f;
  static constexpr float ScaleTime = 0.3f;

  explicit CarCutUI_Item(engine::GameObject* slot);

  // The item's picture flies into this slot.
  void SetPic(CarCutItem* item);

  engine::Handle<engine::GameObject> go;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Transform> iconparent;
  engine::Vector3 iconscale{1, 1, 1};
  engine::Handle<engine::GameObject> wenhao;
};

}  // namespace game
