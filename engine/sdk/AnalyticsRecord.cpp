/*
 * Turns a record into the JSON object a sink writes, with fields that depend on its kind.
 */
#include "engine/sdk/AnalyticsRecord.h"

#include <nlohmann/json.hpp>

namespace engine {

const char* AnalyticsRecord::KindName(Kind kind) {
  switch (kind) {
    case Kind::Event: return "event";
    case Kind::LevelStarted: return "levelStarted";
    case Kind::LevelCompleted: return "levelCompleted";
    case Kind::LevelFailed: return "levelFailed";
  }
  return "event";
}

nlohmann::json AnalyticsRecord::ToJson(const AnalyticsRecord& record) {
  nlohmann::json j = {{"index", record.index}, {"type", KindName(record.kind)}, {"seconds", record.seconds}};
  // The same name member becomes "name" for an event and "levelName" for a notice; members
  // belonging to the other form are left out.
  if (record.kind == Kind::Event) {
    j["name"] = record.name;
    j["custom1"] = record.values[0];
    j["custom2"] = record.values[1];
    j["custom3"] = record.values[2];
  } else {
    j["level"] = record.level;
    j["levelName"] = record.name;
  }
  return j;
}

}  // namespace engine
