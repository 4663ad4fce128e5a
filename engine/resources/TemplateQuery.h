#pragma once
// Lookups over a loaded template's nodes, for checks that read a template without instancing it
// (the content check's rules for one game's props).
#include <string_view>

#include "engine/core/TypeRegistry.h"
#include "engine/resources/Template.h"

namespace engine {

// The node's first component whose registered type is named `type`, or null.
inline const TemplateComponent* FindTemplateComponent(const TemplateNode& node, std::string_view type) {
  for (const auto& c : node.components)
    if (c.type && c.type->name == type) return &c;
  return nullptr;
}

// The node's first component of `type` or a type derived from it, or null.
inline const TemplateComponent* FindTemplateComponent(const TemplateNode& node, const TypeInfo& type) {
  for (const auto& c : node.components)
    if (c.type && c.type->IsA(type)) return &c;
  return nullptr;
}

// The field the template writes for `name` on that component, or null when it leaves it out.
inline const TemplateField* FindTemplateField(const TemplateComponent& c, std::string_view name) {
  for (const auto& f : c.fields)
    if (f.info && f.info->name == name) return &f;
  return nullptr;
}

}  // namespace engine
