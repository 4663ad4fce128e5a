#pragma once
// The settings asset ("SettingAsset") and its reader: one field, the language, recorded at start-up.
#include <memory>
#include <string>

namespace game {

struct SettingAsset {
  static constexpr int kChinese = 6;
  static constexpr int kEnglish = 10;
  static constexpr int kChineseSimplified = 40;
  static constexpr int kChineseTraditional = 41;
  int Language = kEnglish;
};

class SettingReader {
 public:
  static std::string ScriptableObjectAssetNameInResources() { return "SettingAsset"; }
  // The loaded asset; null (with an error in the log) while it cannot be found, looked up again next time.
  static SettingAsset* ScriptableObject();
  // The device's language as the engine numbers it.
  static int SystemLanguage();
  // Tests: forget the loaded asset.
  static void Reset();
};

}  // namespace game
