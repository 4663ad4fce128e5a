/*
 * Loads the settings asset from a JSON resource on first request and keeps it for later calls;
 * also reports the device language.
 */
#include "game/core/SettingReader.h"

#include <filesystem>
#include <optional>
#include <nlohmann/json.hpp>

#include "engine/core/FileRead.h"
#include "engine/core/JsonInput.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/resources/Resources.h"

namespace game {

namespace {
std::unique_ptr<SettingAsset>& Asset() {
  static std::unique_ptr<SettingAsset> asset;
  return asset;
}
}  // namespace

SettingAsset* SettingReader::ScriptableObject() {
  if (!Asset()) {
    const std::string name = ScriptableObjectAssetNameInResources();
    const auto file = engine::Resources::FilePath(name, engine::ResourceKind::Json);
    std::string error;
    const std::optional<std::string> text =
        file ? engine::ReadRegularFile(std::filesystem::path(*file), &error) : std::nullopt;
    // Only an unreadable or absent file leaves the asset unset. Text that doesn't parse, or has no
    // integer "Language", still yields a cached asset with the default kEnglish (10).
    if (text) {
      auto asset = std::make_unique<SettingAsset>();
      const nlohmann::json j = engine::ParseJsonInput(*text, &error).value_or(nlohmann::json());
      if (j.is_object() && j.contains("Language") && j["Language"].is_number_integer()) asset->Language = j["Language"];
      Asset() = std::move(asset);
    }
  }
  if (!Asset()) engine::Log::Error("Resources 资源目录中无法找到 配置文件 -> ", ScriptableObjectAssetNameInResources());
  return Asset().get();
}

int SettingReader::SystemLanguage() { return static_cast<int>(engine::DeviceServices().Language()); }

// The asset is owned here, so pointers from ScriptableObject dangle after this; the next call
// reads the file again.
void SettingReader::Reset() { Asset().reset(); }

}  // namespace game
