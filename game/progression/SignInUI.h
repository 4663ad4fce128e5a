#pragma once
// The daily bonus: once a calendar day a dialog pays 500, or three times that after a rewarded
// video. The day counts as taken when the dialog closes.
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/ED_Void.h"
#include "game/core/ButtonSoundEffect.h"
#include "game/core/ScreenBase.h"
#include "game/sdk/VideoButton.h"

namespace game {

class SignInUI : public ScreenBase<SignInUI> {
 public:
  ENGINE_COMPONENT(SignInUI, void)
  static void Describe(engine::TypeBuilder<SignInUI>&) {}

  SCREEN_ROOT(SignInUI)
  SCREEN_ROOT_COMPONENT(SignInUI, RectTransform)
  SCREEN_ROOT_COMPONENT(SignInUI, Canvas)
  SCREEN_NODE(mask)
  SCREEN_NODE_COMPONENT(mask, Image)
  SCREEN_NODE(bg)
  SCREEN_NODE_COMPONENT(bg, RectTransform)
  SCREEN_NODE_COMPONENT(bg, Image)
  SCREEN_NODE(moneylight)
  SCREEN_NODE(addmoney)
  SCREEN_NODE(addmoneyText)
  SCREEN_NODE_COMPONENT(addmoneyText, Text)
  SCREEN_NODE_COMPONENT(addmoneyText, Outline)
  SCREEN_NODE(Video)
  SCREEN_NODE_COMPONENT(Video, Image)
  SCREEN_NODE_COMPONENT(Video, Button)
  SCREEN_NODE_COMPONENT(Video, ButtonSoundEffect)
  SCREEN_NODE_COMPONENT(Video, VideoButton)
  SCREEN_NODE(Videobg)
  SCREEN_NODE(icon)
  SCREEN_NODE(VideoText)
  SCREEN_NODE_COMPONENT(VideoText, Text)
  SCREEN_NODE(Connect)
  SCREEN_NODE(Sign)
  SCREEN_NODE(SignText)
  SCREEN_NODE_COMPONENT(SignText, Text)
  SCREEN_NODE(nothanks)
  SCREEN_NODE_COMPONENT(nothanks, Button)
  SCREEN_NODE(noClick)

  static constexpr int kBaseMoney = 500;
  static constexpr int kVideoMultiple = 3;
  static constexpr float kPopTime = 0.25f;

  // Books the day and shrinks the dialog away; nothing when no dialog is open.
  static void Close();

 protected:
  void Start() override;

 private:
  void Video();
  void NoThanks();
  void VideoSuccess();
  void BeginClose();
  void SetVideoInteractable(bool on);
  void SetNoThanksVisible(bool on);
  void StopFollowingVideoReadiness();
  static engine::Routine ShowLater(float seconds, ED_Void call);
  template <class F>
  void Listen(Button* button, F f);

  engine::Tween pop_;
  // Once a choice is made the dialog is on its way out: a late reward or a second tap pays nothing.
  bool closing_ = false;
};

}  // namespace game
