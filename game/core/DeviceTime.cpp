/*
 * Answers from the clock given to SetClock, or from the system clock when none is set.
 */
#include "game/core/DeviceTime.h"

#include "engine/device/Clock.h"

namespace game {

namespace {
std::shared_ptr<const engine::Clock>& TheClock() {
  // Built on first use, so it is ready even during static initialisation.
  static std::shared_ptr<const engine::Clock> clock;
  return clock;
}
}  // namespace

std::chrono::system_clock::time_point DeviceTime::Now() {
  return TheClock() ? TheClock()->Now() : std::chrono::system_clock::now();
}

void DeviceTime::SetClock(std::shared_ptr<const engine::Clock> clock) { TheClock() = std::move(clock); }

}  // namespace game
