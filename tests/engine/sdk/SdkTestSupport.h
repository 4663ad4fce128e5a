#pragma once
// Shared helpers of the SDK tests: run frames at the headless 60 fps step.
#include <cmath>

namespace sdktest {

constexpr float kFrame = 1.0f / 60.0f;

// Runs whole frames until `seconds` have passed.
template <class Sdk>
void RunFor(Sdk& sdk, double seconds) {
  int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-6));
  for (int i = 0; i < frames; ++i) sdk.Update(kFrame);
}

}  // namespace sdktest
