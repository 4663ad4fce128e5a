/*
 * Converts particle ranges and bursts to and from JSON, writing a range in its shortest form and
 * accepting several forms when reading.
 */
#include "engine/render/ParticleTypes.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/JsonInput.h"

namespace engine {

void to_json(nlohmann::json& j, const MinMax& m) {
  // Equal bounds collapse to a bare number: 2..2 is written as 2, which from_json reads back into
  // both bounds.
  if (m.min == m.max)
    j = m.min;
  else
    j = {{"min", m.min}, {"max", m.max}};
}

void from_json(const nlohmann::json& j, MinMax& m) {
  if (j.is_number()) {
    m = MinMax(j.get<float>());
  } else if (j.is_array() && j.size() == 2) {
    m = MinMax(j[0].get<float>(), j[1].get<float>());
  } else if (j.is_object()) {
    // Both keys are required here, since at() throws when one is missing.
    m = MinMax(j.at("min").get<float>(), j.at("max").get<float>());
  } else {
    throw std::invalid_argument("expected a number, [min, max] or {\"min\", \"max\"}, got " + JsonExcerpt(j));
  }
}

void to_json(nlohmann::json& j, const ParticleBurst& b) { j = {{"time", b.time}, {"count", b.count}}; }
void from_json(const nlohmann::json& j, ParticleBurst& b) {
  // A missing key resets the field to its default, whatever b held before.
  b.time = j.value("time", 0.0f);
  b.count = j.value("count", 1);
}

}  // namespace engine
