/*
 * Clones a tree in passes whose order matters. CopyNode builds inactive nodes with their
 * components and plain field values, and notes which copy belongs to which original.
 * CopyReferences then uses those notes to redirect references, the components are woken, and
 * RestoreActivity finally gives the nodes their active flags.
 */
#include "engine/core/ObjectCloner.h"

#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Json.h"

namespace engine {

namespace {

struct Pair {
  const Component* from;
  Component* to;
};

class Copier {
 public:
  GameObject* CopyNode(const GameObject* src, Transform* parent) {
    GameObject* dst = GameObject::Create(src->name(), parent);
    dst->SetTag(src->tag());
    dst->SetLayer(src->layer());
    // Asleep while it is built: nothing below wakes before every reference is in place.
    dst->SetActive(false);
    objects_[src] = dst;
    CopyTransform(*src->transform(), *dst);
    // Starts at 1 because the transform has been dealt with by CopyTransform above.
    for (size_t i = 1; i < src->components().size(); ++i) {
      const Component* c = src->components()[i].get();
      if (!c->IsAlive()) continue;
      const TypeInfo* type = c->Type();
      if (!type || !type->create) {
        Log::Warning("copy of ", src->name(), ": a component without a registered type is left out");
        continue;
      }
      auto made = type->create();
      Component* copy = dst->AddComponentDeferred(std::move(made));
      CopyValues(*c, *copy, *type);
      copy->SetEnabled(c->enabled());
      components_[c] = copy;
      pairs_.push_back({c, copy});
    }
    for (Transform* child : src->transform()->children())
      if (child->IsAlive()) CopyNode(child->gameObject(), dst->transform());
    return dst;
  }

  // Runs only after the whole tree is built, since a field may refer to a node that CopyNode
  // reaches later than the one holding the field.
  void CopyReferences() {
    for (const Pair& p : pairs_) {
      for (const FieldInfo* f : p.from->Type()->AllFields()) {
        if (!f->isReference || !f->getTargets || !f->setTargets) continue;
        std::vector<Object*> targets = f->getTargets(*p.from);
        for (Object*& t : targets) t = Map(t);
        f->setTargets(*p.to, targets);
      }
    }
  }

  // Each copied node gets its original's activity back once all is built.
  void RestoreActivity(const GameObject* src) {
    // Children come before the node itself, so the root of the copy is switched on last.
    GameObject* dst = objects_.at(src);
    for (Transform* child : src->transform()->children())
      if (child->IsAlive()) RestoreActivity(child->gameObject());
    dst->SetActive(src->activeSelf());
  }

 private:
  static void CopyTransform(const Transform& from, GameObject& to) {
    const TypeInfo* type = from.Type();
    Transform* t = to.transform();
    // A derived kind must be in place before the pose is written, because everything below writes
    // through the pointer returned here.
    if (type && type->name != "Transform") t = to.UseTransform(*type);
    if (!t) return;
    t->SetLocalPosition(from.localPosition());
    t->SetLocalRotation(from.localRotation());
    t->SetLocalScale(from.localScale());
    // A derived kind (a rect transform) carries its own placement fields.
    for (const TypeInfo* k = type; k && k->name != "Transform"; k = k->base)
      for (const FieldInfo& f : k->fields)
        if (!f.isReference) f.set(*t, f.get(from), nullptr);
  }

  static void CopyValues(const Component& from, Component& to, const TypeInfo& type) {
    for (const FieldInfo* f : type.AllFields()) {
      if (f->isReference) continue;
      try {
        // A field that throws costs only itself: the loop goes on with the next one.
        f->set(to, f->get(from), nullptr);
      } catch (const std::exception& e) {
        Log::Warning("copy of ", from.name(), ": field ", type.name, ".", f->name, " not copied: ", e.what());
      }
    }
  }

  // A target without a copy is returned unchanged, so a reference leading out of the tree is
  // shared by original and copy. Transforms are looked up through their game object, as CopyNode
  // does not enter them in components_.
  Object* Map(Object* target) const {
    if (!target) return nullptr;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
      auto it = objects_.find(go);
      return it == objects_.end() ? target : it->second;
    }
    if (auto* c = dynamic_cast<Component*>(target)) {
      if (auto* t = dynamic_cast<Transform*>(c)) {
        auto it = objects_.find(t->gameObject());
        return it == objects_.end() ? target : it->second->transform();
      }
      auto it = components_.find(c);
      return it == components_.end() ? target : it->second;
    }
    return target;
  }

  std::unordered_map<const GameObject*, GameObject*> objects_;
  std::unordered_map<const Component*, Component*> components_;
  std::vector<Pair> pairs_;
};

}  // namespace

GameObject* ObjectCloner::Clone(const GameObject* original, Transform* parent) {
  if (!original || !original->IsAlive()) return nullptr;
  Copier copier;
  GameObject* root = copier.CopyNode(original, parent);
  if (!parent) {
    // The copied local pose only fits the original's parent. An original at local (1, 0, 0) under
    // an unrotated, unscaled parent at (10, 0, 0) gives a root copy at (11, 0, 0). The scale
    // remains the local one.
    root->transform()->SetPosition(original->transform()->position());
    root->transform()->SetRotation(original->transform()->rotation());
  }
  copier.CopyReferences();
  // Wake the copy as a template is woken: after its fields and references are set.
  GameObject::AwakeDeferred(root);
  copier.RestoreActivity(original);
  return root;
}

}  // namespace engine
