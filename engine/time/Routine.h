#pragma once
// Routines: C++20 coroutines that wait on game time. A component starts them; the engine's
// routine runner resumes them once a frame, at its routine step.
//
//   Routine Blink() {
//     co_await Wait(0.5f);           // scaled seconds
//     co_await WaitRealtime(1.0f);   // unscaled seconds
//     co_await WaitFrames(2);
//     co_await WaitUntil([this] { return ready_; });
//     co_await Other();              // runs another routine to its end first
//   }
//   StartRoutine(Blink());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

struct RoutineWait {
  enum class Kind { NextStep, Seconds, RealSeconds, Frames, Until };
  Kind kind = Kind::NextStep;
  float amount = 0;
  int frames = 0;
  std::function<bool()> until;
  // Filled in by the runner when the wait begins.
  double readyAt = 0;
  int64_t readyFrame = 0;
  bool begun = false;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::coroutine_handle<promise_type> child;  // a routine this one awaits
    std::coroutine_handle<promise_type> parent;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine to the runner.
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine inside another one: the awaited one runs to its end, then the outer goes on.
  bool await_ready() const noexcept { return !handle_; }
  void await_suspend(Handle outer) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

// Awaitable waits.
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

WaitAwaiter Wait(float seconds);
WaitAwaiter WaitRealtime(float seconds);
WaitAwaiter WaitFrames(int frames);
WaitAwaiter NextFrame();
WaitAwaiter WaitUntil(std::function<bool()> condition);

// Identifies a started routine, to stop it.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
