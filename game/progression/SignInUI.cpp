/*
 * Runs the daily bonus dialog from its pop-in to its removal. Start fills in the amounts, holds
 * back the plain choice and wires the two buttons. Video pays the multiplied sum through its
 * success callback, NoThanks pays the base sum, and both end in BeginClose, as does the static
 * Close, which pays nothing.
 */
#include "game/progression/SignInUI.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/UserData.h"
#include "game/progression/MoneyEffectUi.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

// A node without a Button is skipped, so a layout lacking one of the choices still starts.
template <class F>
void SignInUI::Listen(Button* button, F f) {
  if (!button) return;
  Component::Listen(button->onClick, f);
}

void SignInUI::Start() {
  if (engine::Transform* bg = vqbgTransform()) {
    bg->SetLocalScale({0, 0, 0});
    pop_ = engine::Tweens::Scale(bg, 1.0f, kPopTime).SetEase(engine::Ease::OutBack);
  }
  SetNoThanksVisible(false);
  if (Text* t = vqaddmoneyText_Text()) t->SetText("+" + std::to_string(kBaseMoney));
  if (Text* t = vqSignText_Text()) t->SetText("x" + std::to_string(kVideoMultiple));
  // The plain choice comes late, so the player sees the bigger offer first.
  const auto showNoThanks = Guard([this] { SetNoThanksVisible(true); });
  // Without the scene's runner the dialog times it itself: the plain choice must always come.
  if (!DelayDoSomeThing::DoThing(QuorvaneHelper::NoThanksButtonShowTime, showNoThanks,
                                 engine::Handle<engine::Object>(this)))
    StartRoutine(ShowLater(QuorvaneHelper::NoThanksButtonShowTime, showNoThanks));
  Listen(vqnothanks_Button(), &SignInUI::NoThanks);
  Listen(vqVideo_Button(), &SignInUI::Video);
}

engine::Routine SignInUI::ShowLater(float seconds, ED_Void call) {
  co_await engine::Wait(seconds);
  call();
}

void SignInUI::SetVideoInteractable(bool on) {
  if (Button* b = vqVideo_Button()) b->SetInteractable(on);
}

void SignInUI::SetNoThanksVisible(bool on) {
  if (engine::GameObject* n = vqnothanks()) n->SetActive(on);
}

void SignInUI::StopFollowingVideoReadiness() {
  if (VideoButton* vb = vqVideo_VideoButton()) vb->RemoveRewardedVideoListen();
}

// A request that isn't taken leaves both buttons as they were, so the player can try again or
// decline. Once it is taken, both choices are withdrawn and the callbacks decide what comes back.
void SignInUI::Video() {
  if (closing_) return;
  const bool taken = QuorvaneHelper::ShowRewardedVideo(
      QuorvaneHelper::RewardedVideoName::Offline_Earnings, Guard([this] { VideoSuccess(); }),
      Guard([this] { SetNoThanksVisible(true); }), nullptr,
      Guard([this] {
        SetVideoInteractable(false);
        SetNoThanksVisible(true);
      }),
      engine::Handle<engine::Object>(this));
  if (!taken) return;
  SetVideoInteractable(false);
  SetNoThanksVisible(false);
}

// Pays 500 * 3 = 1500 in one sum, in place of the base 500 and not on top of it.
void SignInUI::VideoSuccess() {
  if (closing_) return;
  SetVideoInteractable(false);
  SetNoThanksVisible(false);
  StopFollowingVideoReadiness();
  MoneyEffectUi::Play(kBaseMoney * kVideoMultiple);
  BeginClose();
}

void SignInUI::NoThanks() {
  if (closing_) return;
  StopFollowingVideoReadiness();
  SetVideoInteractable(false);
  SetNoThanksVisible(false);
  MoneyEffectUi::Play(kBaseMoney);
  BeginClose();
}

void SignInUI::Close() {
  if (SignInUI* ui = Inst.Get()) ui->BeginClose();
}

// The day is booked before the shrinking starts, so it counts even if the animation doesn't reach
// its end. Setting closing_ first makes the booking happen once per dialog.
void SignInUI::BeginClose() {
  if (closing_) return;
  closing_ = true;
  UserData::SetGetDaybonusDate();
  if (engine::GameObject* block = vqnoClick()) block->SetActive(true);
  // A choice within the first quarter second finds the pop-in still running; both tweens would
  // otherwise drive the same scale.
  pop_.Kill();
  // Inst is cleared just when it still points here, so a newer dialog keeps its place.
  const auto gone = Guard([this] {
    if (Inst.Get() == this) Inst = nullptr;
    engine::Object::Destroy(gameObject());
  });
  engine::Transform* bg = vqbgTransform();
  // With no background there is no tween to call gone, so the dialog is removed right away.
  if (!bg) {
    gone();
    return;
  }
  engine::Tweens::Scale(bg, 0.0f, kPopTime).SetEase(engine::Ease::InBack).OnComplete(gone);
}

}  // namespace game
