/*
 * Turns a "<Type>.<field>" name into a read or write on one node. Split cuts the name, then the
 * type part picks the route: "GameObject" goes to the node's own properties, anything else to a
 * component found by type name. On a component, "enabled" is handled here and other fields go
 * through the getters and setters in its TypeInfo. Misses surface as VerbError with the available
 * names, malformed names as ArgumentError.
 */
#include "engine/automation/FieldAccess.h"

#include <string>

#include "engine/automation/VerbError.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonInput.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

struct FieldName {
  std::string_view type;
  std::string_view field;  // empty: the whole component
};

// Cuts at the first dot, so "A.b.c" gives type "A" and field "b.c". A name without a dot is a
// whole type with an empty field, while ".b" and "A." are refused. The views point into the
// argument, which must outlive the result.
FieldName Split(std::string_view typeDotField) {
  if (typeDotField.empty()) throw ArgumentError("empty field name; write <Type>.<field>, for example Text.text");
  const size_t dot = typeDotField.find('.');
  if (dot == std::string_view::npos) return {typeDotField, {}};
  if (dot == 0 || dot + 1 == typeDotField.size())
    throw ArgumentError("\"" + std::string(typeDotField) + "\" is not <Type>.<field>");
  return {typeDotField.substr(0, dot), typeDotField.substr(dot + 1)};
}

// Starts with "enabled" because that name is answered without a registry entry and AllFields()
// need not list it.
std::string FieldList(const TypeInfo& type) {
  std::string names = "enabled";
  for (const FieldInfo* f : type.AllFields()) names += ", " + f->name;
  return names;
}

const char* kObjectFields = "active, name, layer, tag";

nlohmann::json GetObjectField(const GameObject& node, std::string_view field) {
  if (field.empty())
    return {{"active", node.activeSelf()}, {"activeInHierarchy", node.activeInHierarchy()}, {"name", node.name()},
            {"layer", node.layer()}, {"tag", node.tag()}};
  if (field == "active") return node.activeSelf();
  if (field == "activeInHierarchy") return node.activeInHierarchy();
  if (field == "name") return node.name();
  if (field == "layer") return node.layer();
  if (field == "tag") return node.tag();
  throw VerbError("GameObject has no field \"" + std::string(field) + "\" (fields: " + kObjectFields + ")");
}

// Only the "active" branch checks the JSON type itself. For the others a wrong type makes get<>()
// throw a JSON exception, which FieldAccess::Set rewrites with the field and value named, so call
// this only from inside its try block.
void SetObjectField(GameObject& node, std::string_view field, const nlohmann::json& value) {
  if (field == "active") {
    if (!value.is_boolean()) throw VerbError("GameObject.active takes true or false, got " + JsonExcerpt(value));
    node.SetActive(value.get<bool>());
  } else if (field == "name") {
    node.SetName(value.get<std::string>());
  } else if (field == "layer") {
    node.SetLayer(value.get<int>());
  } else if (field == "tag") {
    node.SetTag(value.get<std::string>());
  } else {
    throw VerbError("GameObject has no settable field \"" + std::string(field) + "\" (fields: " + kObjectFields + ")");
  }
}

// Type() may be null for a component with no registered type; the error then offers just
// "enabled".
const FieldInfo& RequireField(const Component& c, std::string_view field) {
  const TypeInfo* type = c.Type();
  const FieldInfo* f = type ? type->FindField(field) : nullptr;
  if (!f)
    throw VerbError(c.TypeName() + " has no field \"" + std::string(field) + "\" (fields: " +
                    (type ? FieldList(*type) : std::string("enabled")) + ")");
  return *f;
}

}  // namespace

Component& FieldAccess::RequireComponent(const GameObject& node, std::string_view typeName) {
  if (Component* c = node.GetComponentByTypeName(typeName)) return *c;
  std::string message = node.transform()->Path() + " has no " + std::string(typeName) + " component (it has: " +
                        ComponentNames(node).dump() + ")";
  // Tells a mistyped or unregistered type name apart from a known component that this node happens
  // to lack.
  if (!TypeRegistry::Find(typeName)) message += "; no component type is registered under that name";
  throw VerbError(message);
}

nlohmann::json FieldAccess::AllFields(const Component& component) {
  nlohmann::json out = nlohmann::json::object();
  out["enabled"] = component.enabled();
  // Fields are written by name into one object, so if a derived type repeats a base field's name,
  // the later value replaces the earlier.
  if (const TypeInfo* type = component.Type())
    for (const FieldInfo* f : type->AllFields()) out[f->name] = f->get(component);
  return out;
}

nlohmann::json FieldAccess::ComponentNames(const GameObject& node) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& c : node.components())
    if (c->IsAlive()) out.push_back(c->TypeName());
  return out;
}

nlohmann::json FieldAccess::Get(const GameObject& node, std::string_view typeDotField) {
  const FieldName name = Split(typeDotField);
  if (name.type == "GameObject") return GetObjectField(node, name.field);
  const Component& c = RequireComponent(node, name.type);
  if (name.field.empty()) return AllFields(c);
  // Must come before RequireField, which knows registered fields only and would reject "enabled"
  // on a component without type info.
  if (name.field == "enabled") return c.enabled();
  return RequireField(c, name.field).get(c);
}

void FieldAccess::Set(GameObject& node, std::string_view typeDotField, const nlohmann::json& value,
                      const RefResolver* resolver) {
  const FieldName name = Split(typeDotField);
  if (name.field.empty()) throw ArgumentError("set needs a field: <Type>.<field>");
  try {
    if (name.type == "GameObject") return SetObjectField(node, name.field, value);
    Component& c = RequireComponent(node, name.type);
    if (name.field == "enabled") {
      if (!value.is_boolean()) throw VerbError(std::string(name.type) + ".enabled takes true or false, got " + JsonExcerpt(value));
      return c.SetEnabled(value.get<bool>());
    }
    RequireField(c, name.field).set(c, value, resolver);
  } catch (const VerbError&) {
    throw;
  } catch (const std::exception& e) {
    // The registry's own message (a wrong JSON type, a reference to nothing), with the field named.
    throw VerbError("cannot set " + std::string(typeDotField) + " to " + JsonExcerpt(value) + ": " + e.what());
  }
}

}  // namespace engine
