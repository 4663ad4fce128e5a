/*
 * Converts show outcomes between JSON and ShowOutcome. FromJson accepts a bare name or an object,
 * resolves the name through KindOf, then applies the object's optional overrides. It returns
 * nullopt and fills `error` on the first problem, leaving it to the caller to add where the value
 * stood. KindName goes the other way, so the two name lists must stay in step.
 */
#include "engine/sdk/ShowOutcome.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
// A display failure without a code of its own reports the network's "internal error".
constexpr int kDefaultDisplayFailureCode = 1037;

std::optional<ShowOutcome::Kind> KindOf(const std::string& name) {
  if (name == "completed") return ShowOutcome::Kind::Completed;
  if (name == "closedEarly") return ShowOutcome::Kind::ClosedEarly;
  if (name == "rewardAfterClose") return ShowOutcome::Kind::RewardAfterClose;
  if (name == "displayFailed") return ShowOutcome::Kind::DisplayFailed;
  return std::nullopt;
}
}  // namespace

const char* ShowOutcome::KindName(Kind kind) {
  switch (kind) {
    case Kind::Completed: return "completed";
    case Kind::ClosedEarly: return "closedEarly";
    case Kind::RewardAfterClose: return "rewardAfterClose";
    case Kind::DisplayFailed: return "displayFailed";
  }
  // Reached only by a value outside the enumerators, since the switch covers all four.
  return "completed";
}

std::optional<ShowOutcome> ShowOutcome::FromJson(const nlohmann::json& j, std::string& error) {
  const std::string expected = "an outcome is \"completed\", \"closedEarly\", \"rewardAfterClose\" or \"displayFailed\"";
  ShowOutcome outcome;
  // Points at the whole value for the short form, or at its "outcome" member for the object form,
  // so both share the checks below.
  const nlohmann::json* name = &j;
  if (j.is_object()) {
    for (const auto& [key, value] : j.items()) {
      if (key != "outcome" && key != "errorCode" && key != "seconds") {
        error = "unknown key \"" + key + "\" in an outcome";
        return std::nullopt;
      }
    }
    auto it = j.find("outcome");
    if (it == j.end()) {
      error = "an outcome object needs \"outcome\"";
      return std::nullopt;
    }
    name = &*it;
  }
  if (!name->is_string()) {
    error = expected;
    return std::nullopt;
  }
  auto kind = KindOf(name->get<std::string>());
  if (!kind) {
    error = expected + ", not \"" + name->get<std::string>() + "\"";
    return std::nullopt;
  }
  outcome.kind = *kind;
  // Set before the override is read: {"outcome": "displayFailed"} ends with 1037, and adding
  // "errorCode": 7 ends with 7. Other kinds start from 0.
  if (outcome.kind == Kind::DisplayFailed) outcome.errorCode = kDefaultDisplayFailureCode;
  if (j.is_object()) {
    if (auto it = j.find("errorCode"); it != j.end()) {
      if (!it->is_number_integer()) {
        error = "an outcome's errorCode must be an integer";
        return std::nullopt;
      }
      outcome.errorCode = it->get<int>();
    }
    // Left empty when absent, so "no override" stays distinct from an explicit 0.
    if (auto it = j.find("seconds"); it != j.end()) {
      if (!it->is_number() || it->get<double>() < 0) {
        error = "an outcome's seconds must be a number, 0 or more";
        return std::nullopt;
      }
      outcome.seconds = it->get<double>();
    }
  }
  return outcome;
}

}  // namespace engine
