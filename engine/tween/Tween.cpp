/*
 * Implements the tween handle as a thin front to records kept by the tween manager. Each call
 * looks its record up afresh and then reads or changes it, so copies of a handle act on the same
 * tween and hold no state of their own. Setters only store values for the manager to use and
 * return the handle, so a chain goes on even when the tween is gone; ending a tween is passed to
 * the manager.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// The manager of the running engine, when it is the one that made `manager`'s tweens.
TweenManager* ManagerOf(uint32_t manager) {
  if (manager == 0) return nullptr;
  return TweenManager::Find();
}

}  // namespace

// Declares m and r in the calling method, and returns the fallback from that method when there is
// no manager or no live record. Code after it can use both without null checks. Void methods pass
// an empty argument, which leaves a plain return.
#define TWEEN_RECORD_OR(fallback)                   \
  TweenManager* m = ManagerOf(manager_);            \
  if (!m) return fallback;                          \
  auto* r = m->Resolve(*this);                      \
  if (!r || !r->alive) return fallback

Tween& Tween::SetEase(Ease ease) {
  TWEEN_RECORD_OR(*this);
  r->ease = ease;
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
  TWEEN_RECORD_OR(*this);
  r->ease = ease;
  r->overshoot = overshoot;
  r->period = period;
  return *this;
}

Tween& Tween::SetEase(EaseCurve curve) {
  TWEEN_RECORD_OR(*this);
  // Tests the curve before the move below, since a moved-from std::function has no specified
  // content. An empty curve selects Linear.
  r->ease = curve ? Ease::Custom : Ease::Linear;
  r->curve = std::move(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  TWEEN_RECORD_OR(*this);
  // Ignored once the tween has started, because its delay is already over by then.
  if (!r->started) r->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  TWEEN_RECORD_OR(*this);
  // 0 is taken as "once"; any negative count as "forever".
  r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  r->loopType = type;
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  TWEEN_RECORD_OR(*this);
  r->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetId(TweenId id) {
  TWEEN_RECORD_OR(*this);
  r->id = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(const Object* target) {
  TWEEN_RECORD_OR(*this);
  // The flag tells a tween that never had a target from one whose target has died; passing null
  // removes the tie.
  r->hasTarget = target != nullptr;
  r->target = target ? target->Id() : ObjectId{};
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  TWEEN_RECORD_OR(*this);
  if (!r->started) r->relative = relative;
  return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
  TWEEN_RECORD_OR(*this);
  r->onStart = std::move(fn);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  TWEEN_RECORD_OR(*this);
  r->onUpdate = std::move(fn);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
  TWEEN_RECORD_OR(*this);
  r->onStepComplete = std::move(fn);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  TWEEN_RECORD_OR(*this);
  r->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
  TWEEN_RECORD_OR(*this);
  r->onKill = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  TWEEN_RECORD_OR();
  // The manager does the removal; complete chooses between stopping in place and finishing first.
  m->KillRecord(*r, complete);
}

void Tween::Complete() { Kill(true); }

void Tween::Pause() {
  TWEEN_RECORD_OR();
  r->paused = true;
}

void Tween::Play() {
  TWEEN_RECORD_OR();
  r->paused = false;
}

bool Tween::IsActive() const {
  TWEEN_RECORD_OR(false);
  // A record can still be alive while it is finishing or after its target died, so both are
  // checked to report such a tween as inactive.
  return !r->finishing && m->TargetAlive(*r);
}

bool Tween::IsPlaying() const {
  TWEEN_RECORD_OR(false);
  return !r->finishing && !r->paused && m->TargetAlive(*r);
}

bool Tween::IsStarted() const {
  TWEEN_RECORD_OR(false);
  return r->started;
}

float Tween::Elapsed(bool includeLoops) const {
  TWEEN_RECORD_OR(0.0f);
  // Three completed loops of 2 s plus 0.5 s into the current one give 6.5 s; without loops the
  // answer is 0.5 s.
  const double loops = includeLoops ? static_cast<double>(r->completedLoops) * r->duration : 0.0;
  return static_cast<float>(loops + r->elapsed);
}

float Tween::Duration(bool includeLoops) const {
  TWEEN_RECORD_OR(0.0f);
  if (!includeLoops) return r->duration;
  // A 2 s tween with 3 loops gives 6 s. The -1 for endless tweens differs from the 0 returned for
  // a tween that is gone, so callers must check the sign before doing arithmetic with it.
  return r->loops < 0 ? -1.0f : r->duration * static_cast<float>(r->loops);
}

int Tween::CompletedLoops() const {
  TWEEN_RECORD_OR(0);
  return r->completedLoops;
}

TweenId Tween::Id() const {
  TWEEN_RECORD_OR(TweenId{});
  return r->id;
}

#undef TWEEN_RECORD_OR

}  // namespace engine
