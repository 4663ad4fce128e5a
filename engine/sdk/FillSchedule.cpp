/*
 * Decides load by load whether an ad is there, and reads that rule from JSON. Only a pattern
 * carries state from one answer to the next, so each NextFill call uses up a step; the other modes
 * depend on the mode and the time alone.
 */
#include "engine/sdk/FillSchedule.h"

#include <nlohmann/json.hpp>

namespace engine {

FillSchedule FillSchedule::AfterSeconds(double seconds) {
  FillSchedule f(Mode::AfterSeconds);
  f.afterSeconds_ = seconds;
  return f;
}

FillSchedule FillSchedule::Pattern(std::vector<bool> pattern) {
  FillSchedule f(Mode::Pattern);
  f.pattern_ = std::move(pattern);
  return f;
}

bool FillSchedule::NextFill(double seconds) {
  switch (mode_) {
    case Mode::Always: return true;
    case Mode::Never: return false;
    case Mode::AfterSeconds: return seconds >= afterSeconds_;
    case Mode::Pattern: {
      if (pattern_.empty()) return false;
      bool fill = pattern_[next_];
      // Wraps to the start: with {true, false, false}, next_ goes 0, 1, 2, 0, so loads 1 and 4
      // fill.
      next_ = (next_ + 1) % pattern_.size();
      return fill;
    }
  }
  return false;
}

std::string FillSchedule::Describe() const {
  switch (mode_) {
    case Mode::Always: return "always";
    case Mode::Never: return "never";
    // std::to_string prints six decimals, so 30 reads "after 30.000000 s".
    case Mode::AfterSeconds: return "after " + std::to_string(afterSeconds_) + " s";
    case Mode::Pattern: {
      std::string s = "pattern ";
      for (bool b : pattern_) s += b ? '1' : '0';
      return s;
    }
  }
  return "?";
}

std::optional<FillSchedule> FillSchedule::FromJson(const nlohmann::json& j, std::string& error) {
  if (j.is_string()) {
    if (j == "always") return Always();
    if (j == "never") return Never();
    error = "fill must be \"always\", \"never\", {\"afterSeconds\": n} or {\"pattern\": [...]}, not \"" +
            j.get<std::string>() + "\"";
    return std::nullopt;
  }
  // Exactly one key is allowed, so an object with both afterSeconds and pattern is refused instead
  // of one silently winning.
  if (j.is_object() && j.size() == 1) {
    if (auto it = j.find("afterSeconds"); it != j.end()) {
      // The type is tested first because get<double> throws on a value that is not a number.
      if (!it->is_number() || it->get<double>() < 0) {
        error = "fill.afterSeconds must be a number of seconds, 0 or more";
        return std::nullopt;
      }
      return AfterSeconds(it->get<double>());
    }
    if (auto it = j.find("pattern"); it != j.end()) {
      if (!it->is_array()) {
        error = "fill.pattern must be an array of true and false";
        return std::nullopt;
      }
      // An empty array is accepted and gives a schedule that does not fill.
      std::vector<bool> pattern;
      for (const auto& v : *it) {
        if (!v.is_boolean()) {
          error = "fill.pattern must be an array of true and false";
          return std::nullopt;
        }
        pattern.push_back(v.get<bool>());
      }
      return Pattern(std::move(pattern));
    }
  }
  error = "fill must be \"always\", \"never\", {\"afterSeconds\": n} or {\"pattern\": [...]}";
  return std::nullopt;
}

}  // namespace engine
