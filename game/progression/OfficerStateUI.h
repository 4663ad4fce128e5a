#pragma once
// The older officer card: the rank number with a bar towards the next rank, and the weekly income
// with a bar towards the next pay day.
#include "engine/tween/Tween.h"
#include "game/core/ButtonSoundEffect.h"
#include "game/core/ScreenBase.h"

namespace game {

class OfficerStateUI : public ScreenBase<OfficerStateUI> {
 public:
  ENGINE_COMPONENT(OfficerStateUI, void)
  static void Describe(engine::TypeBuilder<OfficerStateUI>& t);

  SCREEN_ROOT(OfficerStateUI)
  SCREEN_ROOT_COMPONENT(OfficerStateUI, RectTransform)
  SCREEN_NODE(mask)
  SCREEN_NODE_COMPONENT(mask, Image)
  SCREEN_NODE_COMPONENT(mask, Button)
  SCREEN_NODE(bg)
  SCREEN_NODE_COMPONENT(bg, RectTransform)
  SCREEN_NODE_COMPONENT(bg, Image)
  SCREEN_NODE(levelGroup)
  SCREEN_NODE(level)
  SCREEN_NODE_COMPONENT(level, Text)
  SCREEN_NODE(levelProgress)
  SCREEN_NODE(levelProgressMask)
  SCREEN_NODE_COMPONENT(levelProgressMask, RectTransform)
  SCREEN_NODE_COMPONENT(levelProgressMask, Mask)
  SCREEN_NODE(levelProgressContent)
  SCREEN_NODE(levelProgressValue)
  SCREEN_NODE_COMPONENT(levelProgressValue, Text)
  SCREEN_NODE(incomeGroup)
  SCREEN_NODE(income)
  SCREEN_NODE_COMPONENT(income, Text)
  SCREEN_NODE_COMPONENT(income, Outline)
  SCREEN_NODE(incomeProgress)
  SCREEN_NODE(incomeMask)
  SCREEN_NODE_COMPONENT(incomeMask, RectTransform)
  SCREEN_NODE_COMPONENT(incomeMask, Mask)
  SCREEN_NODE(incomeContent)
  SCREEN_NODE(incomeProgressValue)
  SCREEN_NODE_COMPONENT(incomeProgressValue, Text)
  SCREEN_NODE(close)
  SCREEN_NODE_COMPONENT(close, Image)
  SCREEN_NODE_COMPONENT(close, Button)
  SCREEN_NODE_COMPONENT(close, ButtonSoundEffect)

  static constexpr int kPayWeek = 7;

  // Full width of a bar; both bars use the rank bar's.
  float maxProgressWidth = 0;
  engine::Vector2 levelProgressSize{0, 0};
  engine::Vector2 incomeProgressSize{0, 0};

  static void Close();

 protected:
  void Start() override;

 private:
  void BeginClose();
  void ShowRank();
  void ShowIncome();
  engine::Tween pop_;
  bool closing_ = false;
};

}  // namespace game
