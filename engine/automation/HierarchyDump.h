#pragma once
// The scene, or one branch of it, as a JSON tree: names, active flags, components and children,
// optionally with every registered field value.
#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class World;

class HierarchyDump {
 public:
  struct Options {
    bool includeInactive = true;
    bool fields = false;  // components as {type: {field: value}} instead of type names
  };

  // {"name", "active", "activeInHierarchy", "components", "children"}
  static nlohmann::json Node(const GameObject& node, const Options& options);
  // {"scene": name, "roots": [...]}
  static nlohmann::json Scene(const World& world, const Options& options);
};

}  // namespace engine
