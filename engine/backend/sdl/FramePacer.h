#pragma once
// Keeps a real-time loop at the target frame rate: measures each frame's real delta and sleeps
// away what is left of the frame. With vsync on, the swap already waits, so the pacer only sleeps
// when a frame came in well early (a display faster than the target).
#include <chrono>

namespace engine::sdl {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  FramePacer();
  // Seconds since the previous call (the first call: one target frame). Long stalls (a dragged
  // window, a debugger) are cut to a tenth of a second so the game does not leap.
  float NextDelta(int targetFrameRate);
  // Sleeps until the frame that began at the last NextDelta has lasted 1/targetFrameRate.
  void Wait(int targetFrameRate, bool vsync);

  static constexpr float kMaxDelta = 0.1f;

 private:
  Clock::time_point frameStart_;
  bool first_ = true;
};

}  // namespace engine::sdl
