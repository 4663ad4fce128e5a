#pragma once
// The car-cut game's screen: the row of slots, one per piece of loot the car's panels hide, each
// showing a question mark until its picture flies in; and the trail of the cutting swipe.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/render/LineRenderer.h"
#include "game/core/ScreenBase.h"
#include "game/minigames/common/SwipeTrail.h"

namespace engine {
class Camera;
}

namespace game {

using engine::LineRenderer;

class CarCutItem;
class CarCutUI_Item;

class CarCutUI : public ScreenBase<CarCutUI> {
 public:
  ENGINE_COMPONENT(CarCutUI, void)
  static void Describe(engine::TypeBuilder<CarCutUI>& t);

  SCREEN_ROOT(CarCutUI)
  SCREEN_ROOT_COMPONENT(CarCutUI, RectTransform)
  SCREEN_NODE(group)
  SCREEN_NODE_COMPONENT(group, RectTransform)
  SCREEN_NODE(item)
  SCREEN_NODE_COMPONENT(item, RectTransform)
  SCREEN_NODE_COMPONENT(item, Image)
  SCREEN_NODE(mask)
  SCREEN_NODE_COMPONENT(mask, Mask)
  SCREEN_NODE(icon)
  SCREEN_NODE_COMPONENT(icon, Image)
  SCREEN_NODE(wenhao)
  SCREEN_NODE(boder)
  SCREEN_NODE(linerenderer)
  SCREEN_NODE_COMPONENT(linerenderer, RectTransform)
  SCREEN_NODE_COMPONENT(linerenderer, LineRenderer)

 public:
  CarCutUI();
  ~CarCutUI() override;

  std::vector<std::unique_ptr<CarCutUI_Item>> itemList;
  int itemIndex = 0;
  engine::Handle<engine::Camera> ui;
  bool ShowFingerHelp = true;

  static CarCutUI* Create();
  // `num` empty slots.
  static void SetItem(int num);
  // The item's picture into the next empty slot; whether every slot is now filled.
  static bool SetItem(CarCutItem* item);
  static void SetPos(int index, const engine::Vector3& screenPoint, bool IsClear);
  static void SetWrongLine();
  static void HideLine();
  static bool IsShowFingerHelp();
  static void HideFingerHelp();
  // Every slot is filled (true for a car with no slot at all); false with no screen open.
  static bool IsAllFilled();

 protected:
  void Start() override;
  void OnClose() override;

 private:
  SwipeTrail& Trail();
  SwipeTrail trail;
};

}  // namespace game
