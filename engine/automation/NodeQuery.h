#pragma once
// Finds game objects for the automation driver: by path from a scene root, by name, or by
// component type, active only or all. Unlike GameObject::Find it can reach inactive objects
// (a hidden screen's fields are still worth reading) and it explains a miss.
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class World;

class NodeQuery {
 public:
  explicit NodeQuery(const World& world) : world_(world) {}

  // "Canvas/LevelUI/arrest" from a root (a leading '/' is allowed), or a bare name searched
  // depth-first. "//" between two names reaches the second at any depth below the first
  // ("Canvas/LevelUI//moneyValue"), so a path survives a screen that nests its nodes anew.
  // Where several objects match, an active one wins.
  GameObject* Resolve(std::string_view pathOrName) const;
  // As Resolve, but a miss throws a VerbError that names the deepest part of the path that
  // exists and what is under it.
  GameObject& Require(std::string_view pathOrName) const;

  std::vector<GameObject*> ByName(std::string_view name, bool includeInactive) const;
  std::vector<GameObject*> ByPath(std::string_view path, bool includeInactive) const;
  // Objects with a component of the type or of a type derived from it; an unknown type throws.
  std::vector<GameObject*> ByType(std::string_view typeName, bool includeInactive) const;

  // {"path": ..., "active": activeSelf, "activeInHierarchy": ...}
  static nlohmann::json Describe(const GameObject& go);
  static nlohmann::json DescribeAll(const std::vector<GameObject*>& objects);

 private:
  std::string MissMessage(std::string_view path) const;

  const World& world_;
};

}  // namespace engine
