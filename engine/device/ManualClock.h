#pragma once
// A clock that stands still until a test sets or advances it.
#include "engine/device/Clock.h"

namespace engine {

class ManualClock final : public Clock {
 public:
  explicit ManualClock(TimePoint start = TimePoint{}) : now_(start) {}

  TimePoint Now() const override { return now_; }
  void Set(TimePoint now) { now_ = now; }
  void Advance(std::chrono::duration<double> seconds);

 private:
  TimePoint now_;
};

}  // namespace engine
