#pragma once
// What happens when a shown ad plays, scripted per show.
//
// JSON: "completed" | "closedEarly" | "rewardAfterClose" | "displayFailed"
//       or {"outcome": "displayFailed", "errorCode": 1037, "seconds": 2}
//   completed         plays its countdown, then (rewarded videos) grants the reward and closes
//   closedEarly       the viewer closes it before the end: closed, no reward
//   rewardAfterClose  like completed, but the network reports the reward after the close
//   displayFailed     it never appears: a display failure with the error code
// "seconds" overrides how long the ad stays on screen headless (closedEarly: when it is closed).
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct ShowOutcome {
  enum class Kind { Completed, ClosedEarly, RewardAfterClose, DisplayFailed };

  Kind kind = Kind::Completed;
  int errorCode = 0;
  std::optional<double> seconds;

  static ShowOutcome Completed() { return {}; }
  static ShowOutcome ClosedEarly(std::optional<double> after = std::nullopt) { return {Kind::ClosedEarly, 0, after}; }
  static ShowOutcome RewardAfterClose() { return {Kind::RewardAfterClose, 0, std::nullopt}; }
  static ShowOutcome DisplayFailed(int code) { return {Kind::DisplayFailed, code, std::nullopt}; }

  static const char* KindName(Kind kind);
  static std::optional<ShowOutcome> FromJson(const nlohmann::json& j, std::string& error);
};

}  // namespace engine
