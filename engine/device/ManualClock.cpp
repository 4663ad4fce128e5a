/*
 * Moves the stored time by fractional seconds, cut to clock ticks.
 */
#include "engine/device/ManualClock.h"

namespace engine {

void ManualClock::Advance(std::chrono::duration<double> seconds) {
  now_ += std::chrono::duration_cast<TimePoint::duration>(seconds);
}

}  // namespace engine
