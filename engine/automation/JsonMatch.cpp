#include "engine/automation/JsonMatch.h"

#include <cmath>

namespace engine {

namespace {

// Long values are cut, so a mismatch in a dump does not print the dump.
std::string Short(const nlohmann::json& value) {
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  constexpr size_t kMax = 200;
  if (text.size() > kMax) text = text.substr(0, kMax) + "...";
  return text;
}

std::string At(const std::string& where) { return where.empty() ? std::string() : " at " + where; }

std::optional<std::string> Compare(const nlohmann::json& expected, const nlohmann::json& actual, const std::string& where) {
  if (expected.is_object()) {
    if (!actual.is_object()) return Short(actual) + At(where) + " is not an object";
    for (const auto& [key, value] : expected.items()) {
      const std::string inner = where + "." + key;
      if (!actual.contains(key)) return "no \"" + key + "\"" + At(where.empty() ? "the top" : where) + " (keys: " + [&] {
        std::string keys;
        for (const auto& [k, v] : actual.items()) keys += (keys.empty() ? "" : ", ") + k;
        return keys.empty() ? std::string("none") : keys;
      }() + ")";
      if (auto m = Compare(value, actual[key], inner)) return m;
    }
    return std::nullopt;
  }
  if (expected.is_array()) {
    if (!actual.is_array()) return Short(actual) + At(where) + " is not a list";
    // [] asks for nothing at all, not for "anything".
    if (expected.empty() && !actual.empty()) return "the list" + At(where) + " is not empty: " + Short(actual);
    // Greedy in order: each expected entry takes the first actual entry after the last one taken.
    size_t from = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
      std::optional<std::string> firstMiss;
      bool found = false;
      for (size_t j = from; j < actual.size(); ++j) {
        auto m = Compare(expected[i], actual[j], where + "[" + std::to_string(j) + "]");
        if (!m) {
          from = j + 1;
          found = true;
          break;
        }
        if (!firstMiss) firstMiss = m;
      }
      if (!found) {
        std::string text = "no entry" + At(where.empty() ? "the top" : where) + " matches " + Short(expected[i]);
        if (i > 0) text += " after the one matching " + Short(expected[i - 1]);
        // With lists of one length the entry that differs is the one to read.
        if (expected.size() == actual.size() && firstMiss) text += " (" + *firstMiss + ")";
        return text + "; the list is " + Short(actual);
      }
    }
    return std::nullopt;
  }
  if (expected.is_number() && actual.is_number()) {
    const double e = expected.get<double>(), a = actual.get<double>();
    if (std::fabs(e - a) <= JsonMatch::kTolerance * std::max(1.0, std::fabs(e))) return std::nullopt;
    return Short(actual) + At(where) + ", not " + Short(expected);
  }
  if (expected == actual) return std::nullopt;
  return Short(actual) + At(where) + ", not " + Short(expected);
}

}  // namespace

std::optional<std::string> JsonMatch::Mismatch(const nlohmann::json& expected, const nlohmann::json& actual) {
  return Compare(expected, actual, "");
}

}  // namespace engine
