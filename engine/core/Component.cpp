/*
 * Turns changes of the enabled flag and of the object's active state into paired OnEnable and
 * OnDisable calls, and ties routines to an active object. Until RunAwake has run, SetEnabled only
 * stores the flag.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  static const std::string none;
  return gameObject_ ? gameObject_->name() : none;
}

std::string Component::TypeName() const {
  const TypeInfo* t = Type();
  return t ? t->name : "Component";
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshEnabledState();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && IsAlive() && gameObject_ && gameObject_->activeInHierarchy();
}

// The flag goes up first, so a nested call returns at once; a component that disables itself in
// Awake gets no OnEnable.
void Component::RunAwake() {
  if (awoken_) return;
  awoken_ = true;
  Awake();
  RefreshEnabledState();
}

void Component::RefreshEnabledState() {
  if (!awoken_ || destroyCalled_) return;
  const bool shouldBeOn = isActiveAndEnabled();
  if (shouldBeOn && !enabledCalled_) {
    // Set before the hook, so that a component disabling itself inside OnEnable still gets its
    // OnDisable.
    enabledCalled_ = true;
    OnEnable();
  } else if (!shouldBeOn && enabledCalled_) {
    enabledCalled_ = false;
    // Routines belong to an active object: deactivating it ends them.
    if (!gameObject_->activeInHierarchy() || !IsAlive()) StopAllRoutines();
    // Disabling only the component, with its object still active, leaves its routines running.
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsAlive() || !gameObject_ || !gameObject_->activeInHierarchy()) {
    Log::Warning("routine not started: ", gameObject_ ? gameObject_->name() : std::string("?"),
                 " is inactive or destroyed");
    return {};
  }
  return Engine::Current().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (Engine* e = Engine::TryCurrent()) e->routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (Engine* e = Engine::TryCurrent()) e->routines().StopAll(this);
}

RoutineHandle Component::Invoke(float seconds, std::function<void()> call, float repeat) {
  struct Runner {
    // The callback is a parameter, not a capture, because a coroutine keeps its parameters in its
    // own frame. Invoke(2, f, 0.5) calls f after 2 seconds, then every half second; a repeat of 0
    // ends after the first call.
    static Routine Run(float first, float every, std::function<void()> fn) {
      co_await Wait(first);
      fn();
      while (every > 0) {
        co_await Wait(every);
        fn();
      }
    }
  };
  return StartRoutine(Runner::Run(seconds, repeat, std::move(call)));
}

}  // namespace engine
