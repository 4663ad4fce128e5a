/*
 * Keeps each coroutine frame under a single owner, links an awaited routine to the one awaiting
 * it, and builds the wait descriptions that co_await stores in the promise.
 */
#include "engine/time/Routine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle outer) noexcept {
  // Releasing the handle keeps the awaited Routine's destructor from destroying a frame that is
  // now reached through the outer promise's child link.
  Handle inner = Release();
  inner.promise().parent = outer;
  outer.promise().child = inner;
  // The runner starts the inner routine in this same step.
  outer.promise().wait = RoutineWait{};
}

WaitAwaiter Wait(float seconds) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Seconds;
  w.amount = seconds;
  return {std::move(w)};
}

WaitAwaiter WaitRealtime(float seconds) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::RealSeconds;
  w.amount = seconds;
  return {std::move(w)};
}

WaitAwaiter WaitFrames(int frames) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Frames;
  // Counts below 1 become 1, so the wait spans at least one frame.
  w.frames = frames < 1 ? 1 : frames;
  return {std::move(w)};
}

WaitAwaiter NextFrame() { return WaitFrames(1); }

WaitAwaiter WaitUntil(std::function<bool()> condition) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Until;
  w.until = std::move(condition);
  return {std::move(w)};
}

}  // namespace engine
