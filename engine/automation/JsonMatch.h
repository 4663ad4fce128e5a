#pragma once
// Whether a reply holds what a scenario expects of it, for the `expect` verb.
//
// The expected value is a pattern over the actual one: an object matches when each of its keys
// matches the actual's (the actual may hold more keys); a list matches when its entries match
// entries of the actual list in the same order, others may lie between them (so [x] reads
// "holds x", and a list of the actual's length must match entry by entry; [] matches only an
// empty list); numbers match within
// 1e-4 (fields are floats); everything else must be equal.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class JsonMatch {
 public:
  // Nothing when `actual` matches `expected`; otherwise where and how it differs.
  static std::optional<std::string> Mismatch(const nlohmann::json& expected, const nlohmann::json& actual);
  static bool Matches(const nlohmann::json& expected, const nlohmann::json& actual) { return !Mismatch(expected, actual); }

  static constexpr double kTolerance = 1e-4;
};

}  // namespace engine
