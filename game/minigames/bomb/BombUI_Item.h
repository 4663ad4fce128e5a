#pragma once
// One colour swatch of the wire screen: a copy of the screen's "item" in the row, its colour in
// "bg/content", the arrow to the next swatch (hidden on the last) and the tick that fills when
// the colour has been cut. Owned by the screen; the copy itself is a node of the screen.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class BombUI_Item {
 public:
  BombUI_Item(engine::GameObject* item, int color, bool IsLast);

  static constexpr float kTickTime = 0.35f;

  engine::Handle<engine::GameObject> go;
  engine::Handle<engine::Image> content;
  engine::Handle<engine::GameObject> toujian;
  engine::Handle<engine::Image> gou;
  int colorType = 0;

  void Cut();
};

}  // namespace game
