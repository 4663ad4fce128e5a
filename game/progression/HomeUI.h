#pragma once
// The home's overlay: the money counter, Back (to the checkpoint) and Skin (to the skin house).
// Made on the first visit, then only hidden and shown.
#include "game/core/ButtonSoundEffect.h"
#include "game/core/ScreenBase.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class HomeUI : public ScreenBase<HomeUI> {
 public:
  ENGINE_COMPONENT(HomeUI, void)
  static void Describe(engine::TypeBuilder<HomeUI>& t);

  static constexpr float kCountTime = 1.0f;

  SCREEN_ROOT(HomeUI)
  SCREEN_ROOT_COMPONENT(HomeUI, RectTransform)
  SCREEN_NODE(moneyBg)
  SCREEN_NODE_COMPONENT(moneyBg, RectTransform)
  SCREEN_NODE_COMPONENT(moneyBg, CanvasRenderer)
  SCREEN_NODE_COMPONENT(moneyBg, Image)
  SCREEN_NODE(moneyicon)
  SCREEN_NODE_COMPONENT(moneyicon, RectTransform)
  SCREEN_NODE_COMPONENT(moneyicon, CanvasRenderer)
  SCREEN_NODE_COMPONENT(moneyicon, Image)
  SCREEN_NODE(moneyValue)
  SCREEN_NODE_COMPONENT(moneyValue, RectTransform)
  SCREEN_NODE_COMPONENT(moneyValue, CanvasRenderer)
  SCREEN_NODE_COMPONENT(moneyValue, Text)
  SCREEN_NODE(Back)
  SCREEN_NODE_COMPONENT(Back, RectTransform)
  SCREEN_NODE_COMPONENT(Back, CanvasRenderer)
  SCREEN_NODE_COMPONENT(Back, Image)
  SCREEN_NODE_COMPONENT(Back, Button)
  SCREEN_NODE_COMPONENT(Back, ButtonSoundEffect)
  SCREEN_NODE(Skin)
  SCREEN_NODE_COMPONENT(Skin, RectTransform)
  SCREEN_NODE_COMPONENT(Skin, CanvasRenderer)
  SCREEN_NODE_COMPONENT(Skin, Image)
  SCREEN_NODE_COMPONENT(Skin, Button)
  SCREEN_NODE_COMPONENT(Skin, ButtonSoundEffect)

  bool IsFirst = true;
  bool IsOpen = false;

  // The existing screen is shown again, beneath the other screens.
  static HomeUI* Create();
  static void Show();
  // Back and Skin together: both wait while a room opens, so that nothing takes the camera away
  // from the opening before it has handed Back again.
  static void SetHideButtonVisible(bool able);

  void Hide();
  void OpenSkin();
  void UpdateMoney();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void RefreshSkinButton();

  bool buttonsHeld_ = false;
};

}  // namespace game
