#pragma once
// The wire screen: a row of colour swatches in the order the wires must be cut, an arrow between
// each two, a tick filling over each colour cut, the instruction panel and the red flash of the
// armed bomb. It holds the only state of the game: how many wires were cut right.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "game/core/ED_Void.h"
#include "game/core/ScreenBase.h"

namespace game {

class Bomb;
class BombUI_Item;

class BombUI : public ScreenBase<BombUI> {
 public:
  ENGINE_COMPONENT(BombUI, void)
  static void Describe(engine::TypeBuilder<BombUI>& t);

  enum ColorType : int { green = 0, purple = 1, yellow = 2 };
  // The swatch's tint of a colour; false for a value outside the three (left untinted).
  static bool Tint(int color, engine::Color& out);

  static constexpr float kFinishDelay = 0.5f;

  SCREEN_ROOT(BombUI)
  SCREEN_ROOT_COMPONENT(BombUI, RectTransform)
  SCREEN_NODE(group)
  SCREEN_NODE_COMPONENT(group, RectTransform)
  SCREEN_NODE(item)
  SCREEN_NODE_COMPONENT(item, RectTransform)
  SCREEN_NODE(jiantou)
  SCREEN_NODE_COMPONENT(jiantou, Image)
  SCREEN_NODE(bg)
  SCREEN_NODE_COMPONENT(bg, Image)
  SCREEN_NODE(content)
  SCREEN_NODE_COMPONENT(content, Image)
  SCREEN_NODE(gou)
  SCREEN_NODE_COMPONENT(gou, Image)
  SCREEN_NODE(textbg)
  SCREEN_NODE_COMPONENT(textbg, Image)
  SCREEN_NODE(flash)
  SCREEN_NODE_COMPONENT(flash, Image)

 public:
  BombUI();
  ~BombUI() override;

  engine::Handle<Bomb> bomb;
  std::vector<ColorType> colorList;
  std::vector<ColorType> randomColorList;
  std::vector<std::unique_ptr<BombUI_Item>> itemList;
  int colorIndex = 0;

  static BombUI* Create(Bomb* bomb);
  // Judges a tapped wire of `color`; false (and `finish` after the shake) when it is not the one
  // expected next, false without a screen.
  static bool Cut(int color, ED_Void finish);
  void Finish();

 protected:
  void Start() override;

 private:
  void Shuffle();
};

}  // namespace game
