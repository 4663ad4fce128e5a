#pragma once
// The device's date and time. The game asks the clock, never the system directly, so tests can
// set the date (a daily bonus across midnight, an ad cool-down) without waiting.
#include <chrono>

namespace engine {

class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  virtual ~Clock() = default;
  virtual TimePoint Now() const = 0;
};

}  // namespace engine
