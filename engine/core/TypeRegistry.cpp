/*
 * Keeps the process-wide map from type name to description and answers look-ups along the chain of
 * base types. The map holds pointers it does not own, so a registered TypeInfo must outlive its
 * use.
 */
#include "engine/core/TypeRegistry.h"

#include <map>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Built on first call, so registration works even during static initialization; std::less<> allows
// look-up by string_view without a temporary string.
std::map<std::string, TypeInfo*, std::less<>>& Types() {
  static std::map<std::string, TypeInfo*, std::less<>> types;
  return types;
}
}  // namespace

// Searches the most derived type first, so its field hides a base field of the same name.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const FieldInfo& f : t->fields)
      if (f.name == field) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const MethodInfo& m : t->methods)
      if (m.name == method) return &m;
  return nullptr;
}

// Compares addresses, which relies on one TypeInfo per type.
bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const FieldInfo*> out;
  if (base) out = base->AllFields();
  for (const FieldInfo& f : fields) out.push_back(&f);
  return out;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto it = Types().find(name);
  return it == Types().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
  std::vector<const TypeInfo*> out;
  for (auto& [name, info] : Types()) out.push_back(info);
  return out;
}

// A later type with the same name replaces the earlier entry.
void TypeRegistry::Register(TypeInfo* info) { Types()[info->name] = info; }

std::string ReferencePath(const GameObject* go) { return go ? go->transform()->Path() : std::string(); }
GameObject* ObjectOf(Component* c) { return c ? c->gameObject() : nullptr; }

}  // namespace engine
