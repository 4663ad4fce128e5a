#pragma once
// A rewarded-video placement as the network reports it back with a reward or a click.
#include <string>

namespace engine {

struct AdPlacement {
  std::string name;
  std::string rewardName = "Reward";
  int rewardAmount = 1;

  // "Skip_Level (Reward x1)"
  std::string ToString() const { return name + " (" + rewardName + " x" + std::to_string(rewardAmount) + ")"; }
  bool operator==(const AdPlacement&) const = default;
};

}  // namespace engine
