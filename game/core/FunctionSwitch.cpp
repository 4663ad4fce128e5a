#include "game/core/FunctionSwitch.h"

#include "game/core/GameManger.h"
#include "game/core/KvUtils.h"
#include "game/core/UserData.h"

namespace game {

void FunctionSwitch::LoadHome() { KvUtils::Instantiate("Home/Home", nullptr); }

void FunctionSwitch::InitInterstitialNewCD() {
  // The interstitial gap belongs to the SDK gateway, which sets it to 15 s when the SDK is ready.
}

bool FunctionSwitch::CanPlayInitInterstitial() { return GameManger::GetDay() > 2; }
bool FunctionSwitch::CanShowSkin() { return UserData::LevelIsPass(1011) || UserData::LevelIsPass(1003); }
bool FunctionSwitch::IsOpenHome() { return UserData::LevelIsPass(1001); }

}  // namespace game
