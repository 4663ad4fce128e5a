#pragma once
// Feature switches and tuning constants of the game, and the map and home loaders.
#include <string>

namespace game {

class FunctionSwitch {
 public:
  static std::string GetMapPath(int mapid) { return "Prefab/Map/map" + std::to_string(mapid); }
  // The environment a day is played in ("Scene/scene2_1").
  static std::string GetScenePath(int sceneId) { return "Scene/scene" + std::to_string(sceneId) + "_1"; }
  static void LoadHome();
  static bool IsNoFaild() { return false; }
  static int GetGameResultMoneyMultiplyMin() { return 2; }
  static int GetGameResultMoneyMultiplyMiddle() { return 3; }
  static int GetGameResultMoneyMultiplyMax() { return 5; }
  static void InitInterstitialNewCD();
  static bool CanPlayInitInterstitial();
  static float GetNoOpTimeGap() { return 10.0f; }
  static bool IsOpenVideoSkin() { return true; }
  static bool CanShowSkin();
  static bool IsOpenHomeSkin() { return true; }
  static bool IsOpenSelfSlider() { return false; }
  static bool IsOpenHome();
  static bool IsOpenNewUI() { return true; }
  static bool IsNewInitInterstitialLimit() { return true; }
  static bool IsShowNotnetWork() { return true; }
  static bool IsBeforeGameResultPlayInitInterstitial() { return true; }
  static bool IsOpenToolToSkin() { return true; }
};

}  // namespace game
