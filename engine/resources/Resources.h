#pragma once
// Everything the game loads by resource path, from one asset root (default: the build's assets/
// folder; the CHECKPOINT_ASSETS environment variable or SetRoot() choose another):
//
//   templates  "UI/LevelUI"   -> <root>/UI/LevelUI.json      (node trees, see below)
//   pictures   "Head/Girl/3"  -> <root>/Head/Girl/3.png      (decoded RGBA8, cached)
//   clips      "Audio/bg"     -> <root>/Audio/bg.wav or .ogg (found here, decoded by the audio module)
//   data       "SettingAsset" -> <root>/SettingAsset.json    (plain JSON)
//
// A resource path is relative, uses '/', and never climbs out of the root ("..").
//
// Templates (full description in engine/resources/TEMPLATES.md):
//
//   { "name": "Car", "layer": "Default", "tag": "Untagged", "active": true,
//     "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "CarMover", "speed": 4, "driver": "seat/driver:Driver" } ],
//     "children": [
//       { "name": "seat", "children": [ { "include": "People/Driver", "name": "driver",
//           "overrides": { "": { "active": false }, "face:Face": { "photoId": 3 } } } ] },
//       { "name": "label", "rect": { "anchorMin": [0, 0], "sizeDelta": [200, 40] } } ] }
//
// References are node paths from the root of the file that wrote them ("seat/driver", "" for the
// root itself), optionally ":Type" to pick a component. A scene ("Game/Scenes/GameScene") is a
// template whose root only has "children": they become the scene roots.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Texture.h"

namespace engine {

class GameObject;
class Template;
class Transform;

enum class ResourceKind { Template, Texture, Audio, Json };

class Resources {
 public:
  // The asset root. An empty path returns to the default (environment, then the build's folder).
  // Changing the root empties the caches.
  static void SetRoot(const std::string& path);
  static std::string Root();
  // Called after every change of the root: the other modules' asset caches (meshes, materials,
  // clips, controllers, timelines) hang their emptying here, so nothing read from the old root
  // outlives it. The same `name` again replaces the earlier hook; an empty `clear` removes it.
  static void OnRootChange(const std::string& name, std::function<void()> clear);

  // The file a resource path names, whether or not it exists; nothing for a path that is not
  // acceptable (absolute, "..", backslashes, empty). Audio answers the .wav name.
  static std::optional<std::string> FilePath(const std::string& path, ResourceKind kind);
  static bool Exists(const std::string& path, ResourceKind kind);

  // Templates. A refused template logs one error (file, node, field) and answers null.
  static std::shared_ptr<const Template> LoadTemplate(const std::string& path);
  static std::shared_ptr<const Template> LoadTemplate(const std::string& path, std::string* error);
  // The new instance's root, keeping the template's local pose under `parent` (the scene root
  // when null); null when refused, with nothing left in the scene.
  static GameObject* Instantiate(const std::string& templatePath, Transform* parent = nullptr);
  static GameObject* Instantiate(const Template& tpl, Transform* parent = nullptr);
  // A scene template's children as scene roots (what World::LoadScene ends in).
  static bool LoadSceneNow(const std::string& scenePath);

  // Pictures: shared, decoded once; null and one warning naming the path when missing or broken.
  static std::shared_ptr<const Texture> LoadTexture(const std::string& path);
  // The clip's file (.wav, else .ogg), or empty.
  static std::string FindClip(const std::string& path);
  // A plain JSON asset; nothing (with an error logged) when missing or broken.
  static std::optional<nlohmann::json> LoadJson(const std::string& path);

  // Every problem of a template: a load error or a value its fields refuse (found by building an
  // instance whose components never wake, then destroying it), or, when it builds, the values
  // its fields took but could not use in full. Empty when the template is sound; `built` says
  // whether an instance could be made.
  static std::vector<std::string> Lint(const std::string& templatePath, bool* built = nullptr);
  // Resource paths of the templates under `folder` ("" for all), sorted. JSON files that are not
  // node trees (no "name", "include", "children" or "components" at the top) are left out;
  // files that do not parse are listed, so that a lint sees them.
  static std::vector<std::string> ListTemplates(const std::string& folder = "");

  static void ClearCache();
};

// Installs the scene loader (World::LoadScene instantiates scene templates). Safe to call twice.
void InstallResources();

}  // namespace engine
