#pragma once
// A moment as the device shows it: the local calendar date and time of day, in the time zone
// of the process (TZ).
#include <chrono>
#include <string>

namespace engine {

struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  static LocalDateTime FromTimePoint(std::chrono::system_clock::time_point time);
  // "2024-03-09 17:05:00"
  std::string ToString() const;
  // "2024-03-09", handy as a once-a-day key
  std::string DateString() const;
  auto operator<=>(const LocalDateTime&) const = default;
};

}  // namespace engine
