// Coins flying to the money counter: a burst whose particles are pulled in over their last 0.8 s.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

int main() {
  Engine engine;
  GameObject* go = GameObject::Create("goldParticle");
  // Kept inactive while it is set up, so that it becomes active with all its settings in place.
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->looping = false;
  ps->duration = 0.2f;
  ps->rateOverTime = 0;
  // With the steady rate at 0, the coins all come from this burst of 20.
  ps->bursts = {{0, 20}};
  ps->startLifetime = {1.2f, 1.6f};
  ps->startSpeed = {2, 4};
  ps->shape = EmitterShape::Sphere;
  ps->SetWorldSpace(true);
  go->SetActive(true);

  const Vector3 target{3, 6, 0};
  std::vector<Particle> pps;
  for (int frame = 1; ps->IsAlive() && frame < 200; ++frame) {
    engine.Step();
    ps->GetParticles(pps);
    float far = 0;
    for (Particle& p : pps) {
      // The pull grows as a coin ages: with 0.8 s left k is 0, and with 0.5 s left k is 0.3, which
      // covers 30% of the remaining distance in that one frame.
      if (p.remainingLifetime <= 0.8f) {
        const float k = std::clamp(0.8f - p.remainingLifetime, 0.0f, 1.0f);
        p.position += (target - p.position) * k;
      }
      far = std::max(far, glm::length(target - p.position));
    }
    // The moves were made in pps, so they must be written back to reach the system.
    ps->SetParticles(pps, static_cast<int>(pps.size()));
    if (frame % 15 == 0) std::printf("frame %3d: %2d coins, farthest %.2f from the counter\n", frame, ps->particleCount(), far);
  }
  std::printf("all coins arrived: %s\n", ps->IsAlive() ? "no" : "yes");
  return 0;
}
