#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Frame deltas are floats summed into doubles; 60 steps of 1/60 s must finish a one-second tween.
constexpr double kTimeEpsilon = 1e-5;

std::atomic<uint32_t> g_nextSerial{1};

// Calls a copy: the callback may replace itself through its own handle.
void Invoke(const std::function<void()>& fn) {
  if (!fn) return;
  auto call = fn;
  call();
}

}  // namespace

TweenManager::TweenManager() : engine_(Engine::Current()), serial_(g_nextSerial++) {
  hook_ = engine_.AddHook(FramePhase::Tweens, [this] { Step(); });
}

TweenManager::~TweenManager() { engine_.RemoveHook(hook_); }

TweenManager* TweenManager::Find() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->FindService<TweenManager>() : nullptr;
}

TweenManager* TweenManager::Current() {
  Engine* engine = Engine::TryCurrent();
  return engine ? &engine->Service<TweenManager>() : nullptr;
}

Tween TweenManager::Create(float duration, Driver driver, const Object* target) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back(std::make_unique<Record>());
  }
  Record& r = *slots_[index];
  const uint32_t generation = r.generation;
  r = Record{};
  r.generation = generation;
  r.inUse = true;
  r.alive = true;
  r.duration = std::isfinite(duration) ? duration : 0;
  r.driver = std::move(driver);
  if (target) {
    r.hasTarget = true;
    r.target = target->Id();
  }
  order_.push_back(index);
  return Tween(serial_, index, generation);
}

TweenManager::Record* TweenManager::Resolve(const Tween& tween) {
  if (tween.manager_ != serial_ || tween.index_ >= slots_.size()) return nullptr;
  Record& r = *slots_[tween.index_];
  if (!r.inUse || r.generation != tween.generation_) return nullptr;
  return &r;
}

bool TweenManager::TargetAlive(const Record& r) const { return !r.hasTarget || ObjectTable::IsAlive(r.target); }

ObjectId TweenManager::TransformOf(const TweenId& id) {
  if (!id.IsObject()) return {};
  const auto* go = dynamic_cast<const GameObject*>(ObjectTable::Lookup(id.object()));
  return go && go->transform() ? go->transform()->Id() : ObjectId{};
}

bool TweenManager::MatchesId(const Record& r, const TweenId& id, ObjectId alsoTarget) const {
  if (r.id.Matches(id)) return true;
  if (!r.hasTarget || !id.IsObject()) return false;
  return id.object() == r.target || (alsoTarget.index != 0 && alsoTarget == r.target);
}

// Frame step -----------------------------------------------------------------------------------

void TweenManager::Step() {
  ++busy_;
  const TimeState& time = engine_.time();
  // Tweens made during this pass (by callbacks) wait for the next frame.
  const size_t count = order_.size();
  for (size_t i = 0; i < count; ++i) {
    Record& r = *slots_[order_[i]];
    if (!r.alive) continue;
    if (!TargetAlive(r)) {
      r.alive = false;  // target gone: no callbacks at all
      continue;
    }
    if (r.paused) continue;
    Advance(r, r.unscaled ? time.unscaledDeltaTime : time.deltaTime);
  }
  --busy_;
  if (busy_ == 0) Compact();
}

void TweenManager::Advance(Record& r, double delta) {
  if (!r.started) {
    if (r.delay > 0) {
      r.delayElapsed += delta;
      if (r.delayElapsed + kTimeEpsilon < r.delay) return;
      delta = std::max(0.0, r.delayElapsed - r.delay);  // the rest of the frame goes to the tween
    }
    Start(r);
    if (!r.alive) return;
  }
  if (r.duration <= 0) {
    Finish(r);
    return;
  }
  r.elapsed += delta;
  if (r.loops < 0 && r.elapsed > r.duration * 1000.0) r.elapsed = std::fmod(r.elapsed, r.duration);
  while (r.elapsed + kTimeEpsilon >= r.duration) {
    if (r.loops >= 0 && r.completedLoops + 1 >= r.loops) {
      Finish(r);
      return;
    }
    r.elapsed = std::max(0.0, r.elapsed - r.duration);
    ++r.completedLoops;
    Invoke(r.onStepComplete);
    if (!r.alive) return;
  }
  ApplyAt(r, r.elapsed / r.duration);
  if (!r.alive) return;
  Invoke(r.onUpdate);
}

void TweenManager::Start(Record& r) {
  r.started = true;
  if (r.driver.startup) r.driver.startup(r.relative);
  if (!r.alive) return;
  Invoke(r.onStart);
}

void TweenManager::ApplyAt(Record& r, double loopProgress) {
  float t = static_cast<float>(std::clamp(loopProgress, 0.0, 1.0));
  // A yoyo's backward leg is the forward leg played in reverse, ease included.
  if (r.loopType == LoopType::Yoyo && r.completedLoops % 2 == 1) t = 1 - t;
  const float eased = (r.ease == Ease::Custom && r.curve) ? r.curve(t) : EvaluateEase(r.ease, t, r.overshoot, r.period);
  const int loop = r.loopType == LoopType::Incremental ? r.completedLoops : 0;
  if (r.driver.apply) r.driver.apply(eased, loop);
}

// Lands on the end of the last loop (of the current loop for endless tweens) and completes.
void TweenManager::Finish(Record& r) {
  if (r.finishing) return;
  r.finishing = true;
  ++busy_;
  if (r.loops > 0) r.completedLoops = r.loops - 1;
  r.elapsed = std::max(0.0, static_cast<double>(r.duration));
  ApplyAt(r, 1.0);
  if (r.loops > 0) r.completedLoops = r.loops;
  // Gone before its callbacks run: a callback that starts a new tween on the same id (or asks
  // IsTweening) no longer sees this one.
  const bool wasAlive = r.alive;
  r.alive = false;
  if (wasAlive) {
    Invoke(r.onUpdate);
    Invoke(r.onStepComplete);
    Invoke(r.onComplete);
    Invoke(r.onKill);
  }
  --busy_;
}

void TweenManager::KillRecord(Record& r, bool complete) {
  if (!r.alive || r.finishing) return;
  if (!TargetAlive(r)) {
    r.alive = false;
    return;
  }
  if (complete) {
    ++busy_;
    if (!r.started) Start(r);
    if (r.alive) Finish(r);
    --busy_;
    return;
  }
  r.alive = false;
  ++busy_;
  Invoke(r.onKill);
  --busy_;
}

// Frees records of finished tweens; only when no callback is running, so a record is never
// reused under a caller that still works on it.
void TweenManager::Compact() {
  size_t kept = 0;
  for (uint32_t index : order_) {
    Record& r = *slots_[index];
    if (r.alive) {
      order_[kept++] = index;
      continue;
    }
    const uint32_t next = r.generation + 1 == 0 ? 1 : r.generation + 1;
    r = Record{};
    r.generation = next;
    free_.push_back(index);
  }
  order_.resize(kept);
}

// Kills by id ------------------------------------------------------------------------------------

int TweenManager::Kill(const TweenId& id, bool complete) {
  if (id.IsNone()) return 0;
  const ObjectId alias = TransformOf(id);
  int killed = 0;
  // Snapshot: completing a tween may start new ones on the same id, which must survive.
  const size_t count = order_.size();
  for (size_t i = 0; i < count; ++i) {
    Record& r = *slots_[order_[i]];
    if (!r.alive || r.finishing || !MatchesId(r, id, alias)) continue;
    if (!TargetAlive(r)) {
      r.alive = false;  // already gone with its target; not counted
      continue;
    }
    KillRecord(r, complete);
    ++killed;
  }
  return killed;
}

int TweenManager::KillAll(bool complete) {
  int killed = 0;
  const size_t count = order_.size();
  for (size_t i = 0; i < count; ++i) {
    Record& r = *slots_[order_[i]];
    if (!r.alive || r.finishing) continue;
    if (!TargetAlive(r)) {
      r.alive = false;
      continue;
    }
    KillRecord(r, complete);
    ++killed;
  }
  return killed;
}

int TweenManager::Pause(const TweenId& id) {
  const ObjectId alias = TransformOf(id);
  int n = 0;
  for (uint32_t index : order_) {
    Record& r = *slots_[index];
    if (r.alive && MatchesId(r, id, alias)) {
      r.paused = true;
      ++n;
    }
  }
  return n;
}

int TweenManager::Play(const TweenId& id) {
  const ObjectId alias = TransformOf(id);
  int n = 0;
  for (uint32_t index : order_) {
    Record& r = *slots_[index];
    if (r.alive && MatchesId(r, id, alias)) {
      r.paused = false;
      ++n;
    }
  }
  return n;
}

bool TweenManager::IsTweening(const TweenId& id) const {
  if (id.IsNone()) return false;
  const ObjectId alias = TransformOf(id);
  for (uint32_t index : order_) {
    const Record& r = *slots_[index];
    if (r.alive && !r.finishing && TargetAlive(r) && MatchesId(r, id, alias)) return true;
  }
  return false;
}

int TweenManager::Count() const {
  int n = 0;
  for (uint32_t index : order_) {
    const Record& r = *slots_[index];
    if (r.alive && TargetAlive(r)) ++n;
  }
  return n;
}

}  // namespace engine
