#pragma once
// One record the publisher receives: a named analytics event with its three text values, or a
// level notice with its level number.
#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct AnalyticsRecord {
  enum class Kind { Event, LevelStarted, LevelCompleted, LevelFailed };

  std::uint64_t index = 0;  // monotonic over the run, starting at 1
  Kind kind = Kind::Event;
  std::string name;                    // event name, or the level name of a notice
  std::array<std::string, 3> values;   // custom1..custom3 of an event
  std::int64_t level = 0;              // level number of a notice
  double seconds = 0;                  // the SDK's running time

  bool operator==(const AnalyticsRecord&) const = default;

  static const char* KindName(Kind kind);
  static nlohmann::json ToJson(const AnalyticsRecord& record);
};

}  // namespace engine
