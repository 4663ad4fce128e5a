#pragma once
// Runs every enabled particle system once a frame, after LateUpdate.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"

namespace engine {

class ParticleSystem;

class ParticleService : public EngineService {
 public:
  ParticleService();
  ~ParticleService() override;
  static ParticleService& Get();

  void Add(ParticleSystem* system);
  void Remove(ParticleSystem* system);

 private:
  void Tick();

  std::vector<Handle<ParticleSystem>> systems_;
  int hook_ = 0;
};

}  // namespace engine
