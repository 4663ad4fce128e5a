#pragma once
// Where the scene services find their JSON assets (materials, meshes, clips, controllers, timelines).
// A resource path such as "Anim/Officer" names <asset root>/Anim/Officer.json (the root is the
// resources module's, Resources::Root()); an absolute path, or a path from the working folder
// that is not in the root, is used as it stands, so tests can point at their own fixtures.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class AssetPath {
 public:
  static std::filesystem::path Resolve(const std::string& path);
  // A path written inside the asset `from`: next to that file when it is there, else as it stands.
  static std::string Near(const std::string& path, const std::string& from);
  // Reads and parses a JSON asset; throws std::runtime_error naming the file on any failure.
  static nlohmann::json ReadJson(const std::string& path);
};

}  // namespace engine
