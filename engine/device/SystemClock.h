#pragma once
// The wall clock of the machine.
#include "engine/device/Clock.h"

namespace engine {

class SystemClock final : public Clock {
 public:
  TimePoint Now() const override { return std::chrono::system_clock::now(); }
};

}  // namespace engine
