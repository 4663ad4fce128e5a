#pragma once
// Toasts: short notices given by text key, shown one after another. Each fades in, stays a
// moment and is hidden before the next one comes.
#include <deque>
#include <string>

#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/ScreenBase.h"

namespace game {

class TipsUI : public ScreenBase<TipsUI> {
 public:
  ENGINE_COMPONENT(TipsUI, void)
  static void Describe(engine::TypeBuilder<TipsUI>&) {}

  SCREEN_ROOT(TipsUI)
  SCREEN_ROOT_COMPONENT(TipsUI, Canvas)
  SCREEN_NODE(bg)
  SCREEN_NODE_COMPONENT(bg, CanvasRenderer)
  SCREEN_NODE_COMPONENT(bg, Image)
  SCREEN_NODE_COMPONENT(bg, CanvasGroup)
  SCREEN_NODE(Text)
  SCREEN_NODE_COMPONENT(Text, CanvasRenderer)
  SCREEN_NODE_COMPONENT(Text, Text)

  static constexpr float kFadeTime = 0.5f;  // unscaled
  static constexpr float kHoldTime = 1.5f;  // game time

  // Text keys waiting their turn.
  std::deque<std::string> list;

  // Queues the notice of a text key; it shows at once when no other notice is on screen.
  static void ShowTips(const std::string& code);

 protected:
  void Update() override;
  void OnClose() override;

 private:
  void DoShowTips();
  void StartHold();
  void EndHold();
  engine::Routine Hold(float seconds);

  engine::Tween fade_;
  bool holding_ = false;
  bool holdOnRunner_ = false;  // the scene's runner of delayed calls carries the hold
  double holdUntil_ = 0;       // game time the hold ends
  engine::RoutineHandle hold_;
};

}  // namespace game
