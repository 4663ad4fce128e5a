#include "engine/backend/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine::sdl {

namespace {
double FrameSeconds(int fps) { return 1.0 / static_cast<double>(fps > 0 ? fps : 60); }
}  // namespace

FramePacer::FramePacer() : frameStart_(Clock::now()) {}

float FramePacer::NextDelta(int targetFrameRate) {
  const auto now = Clock::now();
  double delta = std::chrono::duration<double>(now - frameStart_).count();
  if (first_) {
    delta = FrameSeconds(targetFrameRate);
    first_ = false;
  }
  frameStart_ = now;
  return static_cast<float>(std::clamp(delta, 0.0, static_cast<double>(kMaxDelta)));
}

void FramePacer::Wait(int targetFrameRate, bool vsync) {
  const double frame = FrameSeconds(targetFrameRate);
  const double spent = std::chrono::duration<double>(Clock::now() - frameStart_).count();
  // Under vsync a frame that ran to most of its time is the swap waiting: leave it to the swap.
  const double left = frame - spent - (vsync ? frame * 0.25 : 0.0);
  if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

}  // namespace engine::sdl
