#pragma once
// The officer rank card: the rank's name and its weekly pay, popped open over the level screen.
#include <array>

#include "engine/tween/Tween.h"
#include "game/core/ButtonSoundEffect.h"
#include "game/core/ScreenBase.h"

namespace game {

class NewOfficerStateUI : public ScreenBase<NewOfficerStateUI> {
 public:
  ENGINE_COMPONENT(NewOfficerStateUI, void)
  static void Describe(engine::TypeBuilder<NewOfficerStateUI>&) {}

  SCREEN_ROOT(NewOfficerStateUI)
  SCREEN_ROOT_COMPONENT(NewOfficerStateUI, RectTransform)
  SCREEN_NODE(mask)
  SCREEN_NODE_COMPONENT(mask, RectTransform)
  SCREEN_NODE_COMPONENT(mask, CanvasRenderer)
  SCREEN_NODE_COMPONENT(mask, Image)
  SCREEN_NODE_COMPONENT(mask, Button)
  SCREEN_NODE(bg)
  SCREEN_NODE_COMPONENT(bg, RectTransform)
  SCREEN_NODE_COMPONENT(bg, CanvasRenderer)
  SCREEN_NODE_COMPONENT(bg, Image)
  SCREEN_NODE(rankbg)
  SCREEN_NODE(rank)
  SCREEN_NODE_COMPONENT(rank, Text)
  SCREEN_NODE(paybg)
  SCREEN_NODE(pay)
  SCREEN_NODE_COMPONENT(pay, Text)
  SCREEN_NODE_COMPONENT(pay, Outline)
  SCREEN_NODE(headbg)
  SCREEN_NODE(head)
  SCREEN_NODE(close)
  SCREEN_NODE_COMPONENT(close, CanvasRenderer)
  SCREEN_NODE_COMPONENT(close, Image)
  SCREEN_NODE_COMPONENT(close, Button)
  SCREEN_NODE_COMPONENT(close, ButtonSoundEffect)

  // Text keys of the rank names, rank 1 first.
  std::array<int, 8> officerLevelCode{171001, 171002, 171003, 171004, 171005, 171006, 171007, 171008};

  // Shrinks the card away and removes it; nothing when no card is open.
  static void Close();

 protected:
  void Start() override;

 private:
  void BeginClose();
  engine::Tween pop_;
  bool closing_ = false;
};

}  // namespace game
