/*
 * Draws dying coins towards a target and reports when the shower is over. Each Update copies the
 * particles out, moves those near the end of their life and writes them back, then watches for the
 * change from alive to dead to fire ED_OnPlayEnd.
 */
#include "game/progression/MoneyParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void MoneyParticleEffect::Describe(engine::TypeBuilder<MoneyParticleEffect>& t) {
  t.Field("f_Time", &MoneyParticleEffect::f_Time)
      .Field("Speed", &MoneyParticleEffect::Speed)
      .Field("SpeedSmoothness", &MoneyParticleEffect::SpeedSmoothness)
      .Field("Target", &MoneyParticleEffect::Target)
      .Field("needFinishSound", &MoneyParticleEffect::needFinishSound)
      .Field("needFinishVibrate", &MoneyParticleEffect::needFinishVibrate)
      .Field("finishSoundPlayTime", &MoneyParticleEffect::finishSoundPlayTime)
      .Field("isAlive", &MoneyParticleEffect::isAlive);
}

void MoneyParticleEffect::Awake() { currentParticleSystem = GetComponent<engine::ParticleSystem>(); }

// Looks the system up again whenever the handle is empty, so Play and Update don't depend on Awake
// having run.
engine::ParticleSystem* MoneyParticleEffect::System() {
  if (!currentParticleSystem) currentParticleSystem = GetComponent<engine::ParticleSystem>();
  return currentParticleSystem.Get();
}

void MoneyParticleEffect::Play(const engine::Vector3& start, engine::Transform* end, int count) {
  engine::ParticleSystem* system = System();
  if (!system) return;
  system->transform()->SetPosition(start);
  system->maxParticles = count;
  system->rateOverTime = static_cast<float>(count);
  system->prewarm = true;
  Target = end;
  system->Play();
}

void MoneyParticleEffect::Update() {
  engine::ParticleSystem* system = System();
  if (!system) return;
  if (system->IsAlive()) {
    isAlive = true;
    if (needFinishSound && finishSoundPlayTime > 0) finishSoundPlayTime -= engine::Time::deltaTime();
    PullParticles(*system);
  }
  // Asks the system again after the pull. Since isAlive is set only once the system has been seen
  // alive, an effect that never started reports no end.
  if (isAlive && !system->IsAlive()) {
    isAlive = false;
    // Moved out and cleared before the call, so the callback can install a new one for the next
    // shower without having it wiped.
    ED_Void end = std::move(ED_OnPlayEnd);
    ED_OnPlayEnd = nullptr;
    if (end) end();
  }
}

void MoneyParticleEffect::PullParticles(engine::ParticleSystem& system) {
  const int count = system.GetParticles(pps);
  engine::Transform* target = Target.Get();
  if (!target || count == 0) return;
  // The particles live in the system's simulation space (its own, or the world's): the target
  // is brought into that same space, so the pull works for either choice of the template.
  const engine::Vector3 t = system.FromWorld(target->position());
  for (engine::Particle& p : pps) {
    const float r = p.remainingLifetime;
    // Also keeps the base of the pow below from going negative, which would give NaN for a
    // fractional SpeedSmoothness.
    if (r > f_Time) continue;
    // Applied to the current position every frame: the coin closes in and lands at its death.
    const float k = std::clamp(std::pow(f_Time - r, SpeedSmoothness) * Speed, 0.0f, 1.0f);
    p.position = p.position + (t - p.position) * k;
    finishSoundPlayTime = std::min(r, finishSoundPlayTime);
  }
  // The loop changed copies in pps; the system sees the new positions only through this call.
  system.SetParticles(pps, count);
}

}  // namespace game
