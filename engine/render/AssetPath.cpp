/*
 * Turns asset names into files and files into parsed JSON. Resolve does the name lookup for both
 * other methods: ReadJson opens the file it returns, and Near takes the folder of the resolved
 * `from`.
 */
#include "engine/render/AssetPath.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/FileRead.h"
#include "engine/core/JsonInput.h"
#include "engine/resources/Resources.h"

namespace engine {

std::filesystem::path AssetPath::Resolve(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path direct(path);
  if (direct.is_absolute()) return direct;
  fs::path inAssets = fs::path(Resources::Root()) / direct;
  // Only a name without an extension gets one: "Anim/Officer" becomes Anim/Officer.json, while
  // "Anim/a.txt" is kept.
  if (!inAssets.has_extension()) inAssets += ".json";
  std::error_code ec;
  // A test's own fixture, named by a path from the working folder, is used as it stands.
  if (!fs::exists(inAssets, ec) && fs::exists(direct, ec)) return direct;
  return inAssets;
}

std::string AssetPath::Near(const std::string& path, const std::string& from) {
  if (from.empty() || std::filesystem::path(path).is_absolute()) return path;
  // No .json is added to `path` here, so a sibling matches only when its full file name is written
  // out.
  const std::filesystem::path beside = Resolve(from).parent_path() / path;
  return std::filesystem::exists(beside) ? beside.string() : path;
}

nlohmann::json AssetPath::ReadJson(const std::string& path) {
  const std::filesystem::path file = Resolve(path);
  std::string error;
  const std::optional<std::string> text = ReadRegularFile(file, &error);
  if (!text) throw std::runtime_error("cannot open asset \"" + path + "\" (" + file.string() + " " + error + ")");
  std::optional<nlohmann::json> j = ParseJsonInput(*text, &error);
  if (!j) throw std::runtime_error("asset \"" + file.string() + "\" is not valid JSON: " + error);
  return std::move(*j);
}

}  // namespace engine
