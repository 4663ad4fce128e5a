#pragma once
// The flying-money overlay through which money rewards are credited: a shower of coins pulled into
// the money counter, the coin sound, the money added a second later and the caller told when the
// show is over. Made once at the first level start and kept for the run.
#include "engine/render/ParticleSystem.h"
#include "engine/time/Routine.h"
#include "game/core/ED_Void.h"
#include "game/core/ScreenBase.h"
#include "game/progression/MoneyParticleEffect.h"

namespace game {

using engine::ParticleSystem;

class MoneyEffectUi : public ScreenBase<MoneyEffectUi> {
 public:
  ENGINE_COMPONENT(MoneyEffectUi, void)
  static void Describe(engine::TypeBuilder<MoneyEffectUi>&) {}

  SCREEN_ROOT(MoneyEffectUi)
  SCREEN_ROOT_COMPONENT(MoneyEffectUi, RectTransform)
  SCREEN_NODE(goldParticle)
  SCREEN_NODE_COMPONENT(goldParticle, ParticleSystem)
  SCREEN_NODE_COMPONENT(goldParticle, MoneyParticleEffect)
  SCREEN_NODE(target)
  SCREEN_NODE_COMPONENT(target, RectTransform)
  engine::Transform* vqgoldParticle_Transform() { return vqgoldParticleTransform(); }

  static constexpr float kCreditDelay = 1.0f;
  static constexpr float kShowTime = 2.5f;
  static constexpr const char* kCoinSound = "Common:Money";

  engine::Handle<MoneyParticleEffect> effect;

  // Credits `money` with the coin shower: the money is added after 1 s and `finishCall` runs
  // after 2.5 s (game time). A call while a shower is still on screen, or before the overlay
  // exists, is dropped whole: no money, no callback.
  static void Play(int money, ED_Void finishCall = nullptr);
  void Hide();

 protected:
  void Start() override;

 private:
  bool IsShowing();
  // On the scene's runner of delayed calls; on the overlay itself when the scene has none, so a
  // reward is never shown without being paid.
  void After(float seconds, ED_Void call);
  static engine::Routine Later(float seconds, ED_Void call);

  bool showing_ = false;
};

}  // namespace game
