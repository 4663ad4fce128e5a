/*
 * Keeps handles to the registered particle systems and advances them from one LateUpdate hook,
 * which lives exactly as long as the service. Systems add and remove themselves as they are
 * enabled and disabled.
 */
#include "engine/render/ParticleService.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"

namespace engine {

ParticleService::ParticleService() { hook_ = Engine::Current().AddHook(FramePhase::LateUpdate, [this] { Tick(); }); }

ParticleService::~ParticleService() {
  // The hook captures this, so it must go before the service does; at shutdown there may be no
  // current engine left to ask.
  if (Engine* e = Engine::TryCurrent()) e->RemoveHook(hook_);
}

ParticleService& ParticleService::Get() { return Engine::Current().Service<ParticleService>(); }

void ParticleService::Add(ParticleSystem* system) {
  // A system listed twice would be ticked twice a frame.
  for (const auto& h : systems_)
    if (h.Get() == system) return;
  systems_.emplace_back(system);
}

void ParticleService::Remove(ParticleSystem* system) {
  std::erase_if(systems_, [system](const Handle<ParticleSystem>& h) { return h.IsNull() || h.Get() == system; });
}

void ParticleService::Tick() {
  std::erase_if(systems_, [](const Handle<ParticleSystem>& h) { return h.IsNull(); });
  const TimeState& t = Engine::Current().time();
  // A hit report may enable or destroy systems: walk a copy of the handles.
  const std::vector<Handle<ParticleSystem>> systems = systems_;
  for (const auto& h : systems)
    if (ParticleSystem* s = h.Get(); s && s->isActiveAndEnabled()) s->Tick(t.deltaTime, t.unscaledDeltaTime);
}

}  // namespace engine
