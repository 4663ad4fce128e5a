/*
 * Shows the coin shower and credits its money through two delayed calls, one for the credit and a
 * later one that hides the overlay and tells the caller. Play works on the current Inst, and
 * showing_ spans the time from its start to Hide.
 */
#include "game/progression/MoneyEffectUi.h"

#include "engine/core/Log.h"
#include "game/core/Common.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/UserData.h"

namespace game {

void MoneyEffectUi::Start() {
  effect = vqgoldParticle_MoneyParticleEffect();
  if (MoneyParticleEffect* e = effect.Get()) e->Target = vqtargetTransform();
  if (!vqgoldParticle()) engine::Log::Error("MoneyEffectUi: the overlay has no \"goldParticle\"; rewards show no coins");
}

// The flag covers an overlay without a coin node, and the node's own state covers coins switched
// on by other means than Play.
bool MoneyEffectUi::IsShowing() {
  engine::GameObject* gold = vqgoldParticle();
  return showing_ || (gold && gold->activeSelf());
}

void MoneyEffectUi::Play(int money, ED_Void finishCall) {
  MoneyEffectUi* ui = Inst.Get();
  if (!ui || ui->IsShowing()) return;
  ui->showing_ = true;
  Common::PlaySoundEffect(kCoinSound);
  if (engine::GameObject* gold = ui->vqgoldParticle()) {
    gold->SetActive(true);
    if (ParticleSystem* coins = ui->vqgoldParticle_ParticleSystem()) coins->Play();
  }
  // Captures just the amount, so the credit needs nothing from the overlay's state.
  ui->After(kCreditDelay, [money] { UserData::money.AddValue(money); });
  ui->After(kShowTime, [finishCall] {
    // The overlay of that moment: the one the show started on may have been replaced.
    if (MoneyEffectUi* now = Inst.Get()) now->Hide();
    if (finishCall) finishCall();
  });
}

void MoneyEffectUi::Hide() {
  showing_ = false;
  if (engine::GameObject* gold = vqgoldParticle()) gold->SetActive(false);
}

void MoneyEffectUi::After(float seconds, ED_Void call) {
  if (DelayDoSomeThing::DoThing(seconds, call)) return;
  StartRoutine(Later(seconds, std::move(call)));
}

// Both parameters are taken by value, so the coroutine frame owns them while it waits; a reference
// could dangle by then.
engine::Routine MoneyEffectUi::Later(float seconds, ED_Void call) {
  co_await engine::Wait(seconds);
  call();
}

}  // namespace game
