/*
 * Advances the frame clock and gives static access to the current engine's copy of it; a time
 * scale set during a frame reaches deltaTime only at the next Advance.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

void TimeState::Advance(float realDelta) {
  // A 2 s stall counts as 1/3 s under the default maximum, and a negative delta as 0.
  unscaledDeltaTime = std::clamp(realDelta, 0.0f, maximumDeltaTime);
  deltaTime = unscaledDeltaTime * timeScale;
  time += deltaTime;
  unscaledTime += unscaledDeltaTime;
  ++frameCount;
}

namespace {
TimeState& Now() { return Engine::Current().time(); }
}  // namespace

float Time::deltaTime() { return Now().deltaTime; }
float Time::unscaledDeltaTime() { return Now().unscaledDeltaTime; }
float Time::timeScale() { return Now().timeScale; }
void Time::SetTimeScale(float scale) { Now().timeScale = std::max(0.0f, scale); }
float Time::time() { return static_cast<float>(Now().time); }
float Time::unscaledTime() { return static_cast<float>(Now().unscaledTime); }
// Reads the same frame clock as unscaledTime(), so it stands still within a frame.
float Time::realtimeSinceStartup() { return static_cast<float>(Now().unscaledTime); }
int64_t Time::frameCount() { return Now().frameCount; }
int Time::targetFrameRate() { return Now().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { Now().targetFrameRate = fps; }
float Time::fixedDeltaTime() { return Now().fixedDeltaTime; }

}  // namespace engine
