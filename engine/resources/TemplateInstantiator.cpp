#include "engine/resources/TemplateInstantiator.h"

#include <stdexcept>

#include "engine/core/FieldFaults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/Template.h"

namespace engine {

namespace {

// References were matched to template nodes at load; this maps them onto the instance.
class InstanceResolver final : public RefResolver {
 public:
  InstanceResolver(const TemplateField& field, const std::vector<GameObject*>& objects)
      : field_(field), objects_(objects) {}

  GameObject* ResolveObject(const std::string& path) const override {
    for (const auto& [written, node] : field_.targets)
      if (written == path) return objects_[static_cast<size_t>(node)];
    return nullptr;
  }

 private:
  const TemplateField& field_;
  const std::vector<GameObject*>& objects_;
};

std::string FieldWhere(const TemplateField& f, const std::string& what) {
  return f.where + ": " + what + ": field \"" + f.info->name + "\"";
}

}  // namespace

GameObject* TemplateInstantiator::Instantiate(const Template& tpl, Transform* parent, std::string* error, Wake wake,
                                              std::vector<std::string>* faults) {
  std::vector<GameObject*> roots;
  if (!Build(tpl, parent, false, wake, &roots, error, faults)) return nullptr;
  return roots.front();
}

bool TemplateInstantiator::InstantiateScene(const Template& tpl, std::vector<GameObject*>* roots, std::string* error) {
  std::vector<GameObject*> made;
  const bool ok = Build(tpl, nullptr, true, Wake::Yes, &made, error, nullptr);
  if (roots) *roots = std::move(made);
  return ok;
}

bool TemplateInstantiator::Build(const Template& tpl, Transform* parent, bool scene, Wake wake,
                                 std::vector<GameObject*>* roots, std::string* error, std::vector<std::string>* faults) {
  const auto& nodes = tpl.nodes();
  const TemplateNode& top = nodes.front();
  if (scene && (!top.components.empty() || top.rectType)) {
    if (error) *error = top.where + ": a scene's root holds only \"children\" (they become the scene roots)";
    return false;
  }
  if (parent && !parent->IsAlive()) {
    if (error) *error = "the parent " + parent->Path() + " is destroyed";
    return false;
  }
  const size_t first = scene ? 1 : 0;
  // Raw pointers are fine here: nothing of the instance can die before this call returns.
  std::vector<GameObject*> objects(nodes.size(), nullptr);
  // The roots hold per-node layout work until the whole instance stands (and is awake); then
  // each finished tree is told once.
  struct Hold {
    std::vector<GameObject*>& roots;
    bool built = false;
    ~Hold() {
      for (GameObject* r : roots) {
        r->transform()->SetBuildHold(false);
        if (built && r->IsAlive()) r->transform()->OnTreeBuilt();
      }
    }
  } hold{*roots};
  // Every node's components in one block: node i's start at firstComponent[i].
  std::vector<Component*> components;
  std::vector<size_t> firstComponent(nodes.size() + 1, 0);
  for (size_t i = first; i < nodes.size(); ++i) firstComponent[i + 1] = firstComponent[i] + nodes[i].components.size();
  components.reserve(firstComponent.back());

  auto undo = [&](const std::string& message) {
    for (GameObject* r : *roots) {
      r->transform()->SetBuildHold(false);
      Object::Destroy(r);
    }
    roots->clear();
    if (error) *error = message;
    return false;
  };

  // Pass 1: the nodes, their placement and their components, all asleep.
  for (size_t i = first; i < nodes.size(); ++i) {
    const TemplateNode& n = nodes[i];
    const bool isRoot = n.parent < static_cast<int>(first);
    Transform* under = isRoot ? parent : objects[static_cast<size_t>(n.parent)]->transform();
    GameObject::Making how;
    how.transformKind = n.rectType;
    how.active = n.active;
    how.buildHold = isRoot;
    how.components = n.components.size();
    how.children = n.children.size();
    GameObject* go = GameObject::Create(n.name, under, how);
    if (!go) return undo(n.where + ": " + n.rectType->name + " is not a transform kind");
    objects[i] = go;
    if (isRoot) roots->push_back(go);
    go->SetLayer(n.layer);
    go->SetTag(n.tag);
    Transform* t = go->transform();
    if (n.position) t->SetLocalPosition(*n.position);
    if (n.rotation) t->SetLocalEulerAngles(*n.rotation);
    if (n.scale) t->SetLocalScale(*n.scale);
    for (const TemplateComponent& c : n.components) {
      Component* made = go->AddComponentDeferred(c.type->create());
      if (!c.enabled) made->SetEnabled(false);
      components.push_back(made);
    }
  }

  // Passes 2 and 3: values, then references, each in the order they were written. Faults a field
  // reports are taken after each field, so each is named with its own field.
  FieldFaults::Scope reports;
  for (const bool references : {false, true}) {
    for (size_t i = first; i < nodes.size(); ++i) {
      const TemplateNode& n = nodes[i];
      // `type` is null for the rect transform; the message is only built when a value is refused.
      auto apply = [&](Component& target, const TemplateField& f, const TypeInfo* type) {
        if (f.info->isReference != references) return true;
        const auto where = [&] { return FieldWhere(f, type ? "component " + type->name : std::string("rect")); };
        try {
          if (f.apply) {
            f.apply(target);
          } else {
            InstanceResolver resolver(f, objects);
            f.info->set(target, f.value, &resolver);
          }
        } catch (const std::exception& e) {
          return undo(where() + ": " + e.what());
        }
        // A value the component took but cannot use in full leaves the instance standing.
        for (const std::string& fault : reports.TakeIfAny()) {
          if (faults)
            faults->push_back(where() + ": " + fault);
          else
            Log::Error(where(), ": ", fault);
        }
        return true;
      };
      for (const TemplateField& f : n.rect)
        if (!apply(*objects[i]->transform(), f, nullptr)) return false;
      for (size_t c = 0; c < n.components.size(); ++c)
        for (const TemplateField& f : n.components[c].fields)
          if (!apply(*components[firstComponent[i] + c], f, n.components[c].type)) return false;
    }
  }

  // Every node placed against its parent's final size, parents first (the nodes are in that order).
  for (size_t i = first; i < nodes.size(); ++i) objects[i]->transform()->SettleAfterBuild();

  // Pass 4: wake up, in hierarchy order.
  if (wake == Wake::Yes)
    for (GameObject* r : std::vector<GameObject*>(*roots)) GameObject::AwakeDeferred(r);
  hold.built = true;
  return true;
}

}  // namespace engine
