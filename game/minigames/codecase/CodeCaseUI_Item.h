#pragma once
// One digit slot of the code screen: a copy of the screen's "item" with the digit in "Text" and
// the tick "gou". Owned by the screen; the copy itself is a node of the screen.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CodeCaseUI_Item {
 public:
  explicit CodeCaseUI_Item(engine::GameObject* slot);

  engine::Handle<engine::GameObject> go;
  engine::Handle<engine::Text> text;
  engine::Handle<engine::Image> gou;
  int rightNumber = 0;

  void SetNumber(int num);
  // The tick follows whether the wheel shows this slot's digit.
  void Cheak(int number);
};

}  // namespace game
