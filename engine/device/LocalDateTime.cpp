/*
 * Turns a clock's time point into local calendar fields and formats them as text. The time is
 * split into whole seconds for localtime_r and a remainder for the milliseconds.
 */
#include "engine/device/LocalDateTime.h"

#include <cstdio>
#include <ctime>

namespace engine {

LocalDateTime LocalDateTime::FromTimePoint(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  // Floor, not truncate, so moments before 1970 keep a millisecond in 0..999.
  auto secondsPart = floor<seconds>(time);
  std::time_t t = system_clock::to_time_t(time_point_cast<system_clock::duration>(secondsPart));
  std::tm tm{};
  localtime_r(&t, &tm);
  LocalDateTime local;
  // tm counts years from 1900 and months from 0: March 2024 arrives as 124 and 2.
  local.year = tm.tm_year + 1900;
  local.month = tm.tm_mon + 1;
  local.day = tm.tm_mday;
  local.hour = tm.tm_hour;
  local.minute = tm.tm_min;
  local.second = tm.tm_sec;
  local.millisecond = static_cast<int>(duration_cast<milliseconds>(time - secondsPart).count());
  return local;
}

std::string LocalDateTime::ToString() const {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
  return buffer;
}

// Zero padding makes these strings sort in date order for four-digit years.
std::string LocalDateTime::DateString() const {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
  return buffer;
}

}  // namespace engine
