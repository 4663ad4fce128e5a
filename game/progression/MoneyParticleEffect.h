#pragma once
// Sits beside the coin shower's particle system and pulls every coin that enters the last part of
// its life towards the target (the money counter), so the coins seem to fly into the balance.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/ED_Void.h"

namespace game {

class MoneyParticleEffect : public engine::Component {
 public:
  ENGINE_COMPONENT(MoneyParticleEffect, void)
  static void Describe(engine::TypeBuilder<MoneyParticleEffect>& t);

  // A coin is pulled once it has at most this many seconds to live.
  float f_Time = 0.8f;
  float Speed = 1;
  float SpeedSmoothness = 1;
  engine::Handle<engine::Transform> Target;
  bool needFinishSound = false;
  bool needFinishVibrate = false;
  // Called once when the shower has fully died out, then forgotten.
  ED_Void ED_OnPlayEnd;
  engine::Handle<engine::ParticleSystem> currentParticleSystem;
  std::vector<engine::Particle> pps;
  float finishSoundPlayTime = 999;
  bool isAlive = false;

  // Sends `count` coins from the world point `start` to `end`.
  void Play(const engine::Vector3& start, engine::Transform* end, int count);
  void PlayFinishSound() {}

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::ParticleSystem* System();
  void PullParticles(engine::ParticleSystem& system);
};

}  // namespace game
