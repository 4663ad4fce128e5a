/*
 * Unpacks the tagged value behind a tween id: one method hands back the object id for lookups, the
 * other turns whichever alternative is held into log text.
 */
#include "engine/tween/TweenId.h"

namespace engine {

ObjectId TweenId::object() const {
  if (const auto* id = std::get_if<ObjectId>(&value_)) return *id;
  return {};
}

std::string TweenId::ToString() const {
  if (const auto* id = std::get_if<ObjectId>(&value_))
    return "object " + std::to_string(id->index) + ":" + std::to_string(id->generation);
  if (const auto* text = std::get_if<std::string>(&value_)) return "\"" + *text + "\"";
  if (const auto* number = std::get_if<int>(&value_)) return std::to_string(*number);
  return "none";
}

}  // namespace engine
