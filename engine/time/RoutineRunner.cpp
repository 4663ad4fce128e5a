#include "engine/time/RoutineRunner.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;

void BeginWait(RoutineWait& w, const TimeState& time) {
  w.begun = true;
  switch (w.kind) {
    case RoutineWait::Kind::Seconds:
      w.readyAt = time.time + w.amount;
      break;
    case RoutineWait::Kind::RealSeconds:
      w.readyAt = time.unscaledTime + w.amount;
      break;
    case RoutineWait::Kind::Frames:
      w.readyFrame = time.frameCount + w.frames;
      break;
    default:
      break;
  }
}

bool WaitIsOver(RoutineWait& w, const TimeState& time) {
  switch (w.kind) {
    case RoutineWait::Kind::NextStep:
      return true;
    case RoutineWait::Kind::Seconds:
      return time.time + kTimeEpsilon >= w.readyAt;
    case RoutineWait::Kind::RealSeconds:
      return time.unscaledTime + kTimeEpsilon >= w.readyAt;
    case RoutineWait::Kind::Frames:
      return time.frameCount >= w.readyFrame;
    case RoutineWait::Kind::Until:
      return !w.until || w.until();
  }
  return true;
}
}  // namespace

RoutineRunner::~RoutineRunner() {
  for (Entry& e : entries_) DestroyChain(e.root);
  for (Entry& e : incoming_) DestroyChain(e.root);
}

void RoutineRunner::DestroyChain(Routine::Handle root) {
  // Innermost first; each frame owns nothing but its own locals.
  std::vector<Routine::Handle> chain;
  for (Routine::Handle h = root; h; h = h.promise().child) chain.push_back(h);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  Entry e{nextId_++, Handle<Component>(owner), owner, routine.Release()};
  (ticking_ ? incoming_ : entries_).push_back(e);
  return {e.id};
}

void RoutineRunner::Stop(RoutineHandle handle) {
  for (auto* list : {&entries_, &incoming_})
    for (Entry& e : *list)
      if (e.id == handle.id) e.stopped = true;
}

void RoutineRunner::StopAll(const Component* owner) {
  for (auto* list : {&entries_, &incoming_})
    for (Entry& e : *list)
      if (e.ownerRaw == owner) e.stopped = true;
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
  auto running = [&](const Entry& e) { return e.id == handle.id && !e.stopped; };
  return std::any_of(entries_.begin(), entries_.end(), running) ||
         std::any_of(incoming_.begin(), incoming_.end(), running);
}

size_t RoutineRunner::Count() const {
  auto live = [](const Entry& e) { return !e.stopped; };
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), live) +
                             std::count_if(incoming_.begin(), incoming_.end(), live));
}

bool RoutineRunner::Advance(Entry& e, const TimeState& time) {
  // Guard against a routine that never waits.
  for (int guard = 0; guard < 10000; ++guard) {
    if (e.stopped) return true;
    Component* owner = e.owner.Get();
    if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) return true;

    Routine::Handle cur = e.root;
    while (cur.promise().child) cur = cur.promise().child;
    if (cur.done()) {
      Routine::Handle parent = cur.promise().parent;
      std::exception_ptr error = cur.promise().error;
      if (!parent) {
        if (error) {
          try {
            std::rethrow_exception(error);
          } catch (const std::exception& ex) {
            Log::Error("routine of ", owner->name(), " failed: ", ex.what());
          } catch (...) {
            Log::Error("routine of ", owner->name(), " failed");
          }
        }
        return true;
      }
      parent.promise().child = {};
      cur.destroy();
      if (error) parent.promise().error = error;
      continue;  // the outer routine goes on in this same step
    }
    RoutineWait& w = cur.promise().wait;
    if (!w.begun) BeginWait(w, time);
    if (!WaitIsOver(w, time)) return false;
    w = RoutineWait{};
    w.begun = true;
    w.kind = RoutineWait::Kind::NextStep;
    cur.resume();
    // After resuming: if it set a new wait (not begun), begin it now with the current time, and
    // stop for this frame unless it finished or started a child.
    Routine::Handle inner = e.root;
    while (inner.promise().child) inner = inner.promise().child;
    if (inner.done() || inner != cur) continue;
    RoutineWait& next = inner.promise().wait;
    if (!next.begun) {
      BeginWait(next, time);
      // A fresh wait is never over in the step that started it.
      return false;
    }
    // Resumed without a new wait: it can only have finished (handled above) or been stopped.
    return e.stopped;
  }
  Log::Error("a routine of ", e.owner ? e.owner->name() : std::string("?"), " never waits; stopped");
  return true;
}

void RoutineRunner::Tick(const TimeState& time) {
  if (ticking_) return;
  ticking_ = true;
  // Routines started during this step wait in incoming_ and first run next frame,
  // so entries_ never moves while a routine runs.
  for (Entry& e : entries_)
    if (!e.stopped && Advance(e, time)) e.stopped = true;
  // Free what ended, now that no routine is running.
  std::vector<Entry> keep;
  keep.reserve(entries_.size() + incoming_.size());
  for (Entry& e : entries_) {
    if (e.stopped)
      DestroyChain(e.root);
    else
      keep.push_back(e);
  }
  for (Entry& e : incoming_) keep.push_back(e);
  incoming_.clear();
  entries_.swap(keep);
  ticking_ = false;
}

}  // namespace engine
