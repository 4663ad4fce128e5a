#pragma once
// Frame time of the running engine: scaled and unscaled delta, time scale, frame count.
// Headless runs advance by a fixed 1/60 s per frame, so a seeded run repeats exactly.
#include <cstdint>

namespace engine {

struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  double time = 0;          // scaled seconds since start-up
  double unscaledTime = 0;  // real game seconds since start-up (the frame clock, not the wall clock)
  int64_t frameCount = 0;
  int targetFrameRate = 60;
  float maximumDeltaTime = 1.0f / 3.0f;
  float fixedDeltaTime = 0.02f;  // physics step

  // Advances one frame by `realDelta` seconds.
  void Advance(float realDelta);
};

// Static view of the current engine's clock, for game code.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float time();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static int64_t frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static float fixedDeltaTime();
};

}  // namespace engine
