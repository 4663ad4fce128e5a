#pragma once
// The device's date and time as the game sees it; tests set it through the engine's device clock.
#include <chrono>
#include <memory>

namespace engine {
class Clock;
}

namespace game {

class DeviceTime {
 public:
  static std::chrono::system_clock::time_point Now();
  // Null goes back to the wall clock.
  static void SetClock(std::shared_ptr<const engine::Clock> clock);
};

}  // namespace game
