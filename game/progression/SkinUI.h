#pragma once
// The officer skin shop over the skin carousel: money, arrows, page dots, a close button and one
// action for the skin on show: worn, wear, buy for money, free for a video, or the rank badge.
// Browsing is by the arrows or by dragging across the 3D view.
#include <map>

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "game/core/ButtonSoundEffect.h"
#include "game/core/RoleSkinTemplate.h"
#include "game/core/ScreenBase.h"
#include "game/sdk/VideoButton.h"

namespace game {

class SkinUI : public ScreenBase<SkinUI> {
 public:
  ENGINE_COMPONENT(SkinUI, void)
  static void Describe(engine::TypeBuilder<SkinUI>&) {}

  SCREEN_ROOT(SkinUI)
  SCREEN_ROOT_COMPONENT(SkinUI, RectTransform)
  SCREEN_NODE(close)
  SCREEN_NODE_COMPONENT(close, Button)
  SCREEN_NODE_COMPONENT(close, ButtonSoundEffect)
  SCREEN_NODE(left)
  SCREEN_NODE_COMPONENT(left, Button)
  SCREEN_NODE(right)
  SCREEN_NODE_COMPONENT(right, Button)
  SCREEN_NODE(moneyBg)
  SCREEN_NODE(moneyicon)
  SCREEN_NODE(moneyValue)
  SCREEN_NODE_COMPONENT(moneyValue, Text)
  SCREEN_NODE(buy)
  SCREEN_NODE_COMPONENT(buy, Button)
  SCREEN_NODE(buyIcon)
  SCREEN_NODE(buyvalue)
  SCREEN_NODE_COMPONENT(buyvalue, Text)
  SCREEN_NODE_COMPONENT(buyvalue, Outline)
  SCREEN_NODE(free)
  SCREEN_NODE_COMPONENT(free, Button)
  SCREEN_NODE_COMPONENT(free, VideoButton)
  SCREEN_NODE(freeIconborder)
  SCREEN_NODE(freeIcon)
  SCREEN_NODE(Connect)
  SCREEN_NODE(Dress)
  SCREEN_NODE_COMPONENT(Dress, Button)
  SCREEN_NODE(Dressed)
  SCREEN_NODE(NeedLevel)
  SCREEN_NODE(NeedLevelDay)
  SCREEN_NODE_COMPONENT(NeedLevelDay, Text)
  SCREEN_NODE(pointGroup)
  SCREEN_NODE(point)
  SCREEN_NODE(pointIndex)
  SCREEN_NODE(mask)

  // Shows the shop (made on first use), drawn beneath the other screens; null without a "Canvas".
  static SkinUI* Create(bool _IsHome);

  int usedId = 1;
  int maxIndex = 0;
  bool IsHome = false;
  bool IsFirst = true;
  const RoleSkinTemplate* NowTem = nullptr;
  engine::Vector2 mouseDown{0, 0};
  engine::Vector2 mouseMove{0, 0};
  bool IsMouseDown = false;
  float per = 0;
  float dis = 0;

  // Button entry points, also reached by the automation driver and tests.
  void Left();
  void Right();
  void Buy();
  void Use();
  void Free();
  void CloseButton();

 protected:
  void Start() override;
  void Update() override;
  void OnClose() override;

 private:
  const RoleSkinTemplate* GetTem(int id);
  void ButtonLogic(int index);
  void HideAllButton();
  void UpdateMoney();
  void FreeSuccess();
  void DoCloseUI();
  void Hide();
  void SetShown(engine::GameObject* node, bool shown);
  template <class F>
  void Listen(Button* button, F f);

  std::map<int, const RoleSkinTemplate*> skinTmp;
  // The skin a requested video is for: a reward that lands after the player browsed on still
  // gives that skin.
  const RoleSkinTemplate* freeTem_ = nullptr;
  bool started_ = false;
  engine::Tween moneyTween_;
};

}  // namespace game
