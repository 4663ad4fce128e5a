#pragma once
// Reads and writes the registered fields of a node's components by "<Type>.<field>", the same
// field lists that templates load ("Text.text", "Transform.localPosition"). Two fields exist on
// every node without registration: "GameObject.active" (and .name, .layer, .tag) and
// "<Type>.enabled" of any component.
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Component;
class GameObject;
class RefResolver;

class FieldAccess {
 public:
  // "Type.field" gives the value; "Type" alone gives every field of the component as an object.
  // Misses throw a VerbError that lists what the node or the type does have.
  static nlohmann::json Get(const GameObject& node, std::string_view typeDotField);
  // References are paths from a scene root, resolved through `resolver`.
  static void Set(GameObject& node, std::string_view typeDotField, const nlohmann::json& value,
                  const RefResolver* resolver);

  static Component& RequireComponent(const GameObject& node, std::string_view typeName);
  // Every registered field of the component, base type's first, plus "enabled".
  static nlohmann::json AllFields(const Component& component);
  // Type names of the node's live components, in order.
  static nlohmann::json ComponentNames(const GameObject& node);
};

}  // namespace engine
