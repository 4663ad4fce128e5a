#include "game/sdk/QuorvaneHelper.h"

namespace game {

bool QuorvaneHelper::GameCanStart = false;

bool QuorvaneHelper::RewardedVideoIsReady() { return false; }

}  // namespace game
