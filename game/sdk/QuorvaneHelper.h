#pragma once
// The game's one gateway to the publisher and ad-mediation SDKs.
namespace game {

class QuorvaneHelper {
 public:
  // True once the SDK has reported ready and the game may start.
  static bool GameCanStart;
  static bool RewardedVideoIsReady();
};

}  // namespace game
