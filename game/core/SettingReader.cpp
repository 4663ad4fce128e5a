#include "game/core/SettingReader.h"

#include <fstream>
#include <nlohmann/json.hpp>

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
    std::ifstream in(file ? *file : std::string());
    if (in) {
      auto asset = std::make_unique<SettingAsset>();
      const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
      if (j.is_object() && j.contains("Language") && j["Language"].is_number_integer()) asset->Language = j["Language"];
      Asset() = std::move(asset);
    }
  }
  if (!Asset()) engine::Log::Error("Resources 资源目录中无法找到 配置文件 -> ", ScriptableObjectAssetNameInResources());
  return Asset().get();
}

int SettingReader::SystemLanguage() { return static_cast<int>(engine::DeviceServices().Language()); }

void SettingReader::Reset() { Asset().reset(); }

}  // namespace game
