#pragma once
// A named node of the scene: an active flag, a layer, a tag, a transform and ordered components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"

namespace engine {

struct TypeInfo;

// A component class declared with ENGINE_COMPONENT under its own name.
template <class T>
concept HasOwnDescription = requires { typename T::DescribedComponent; } &&
                            std::is_same_v<typename T::DescribedComponent, T>;

class GameObject : public Object {
 public:
  // Creates an object owned by the world, under `parent` (or at the scene root).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // How a template's node is made: with its transform kind from the start (an interface node's
  // rect transform), inactive from the start, or holding layout work for a tree being built.
  struct Making {
    const TypeInfo* transformKind = nullptr;  // null: a plain transform
    bool active = true;
    bool buildHold = false;
    // Room made at once for what the template will add (no growing one by one).
    size_t components = 0;
    size_t children = 0;
  };
  // As above; null when `transformKind` is no transform kind.
  static GameObject* Create(std::string name, Transform* parent, const Making& how);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) {
    name_ = std::move(name);
    Transform::HierarchyChanged();
  }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  // Active itself and every object above it (kept up to date as flags and parents change).
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform* transform() const { return transform_; }
  // Swaps the plain transform for a derived kind (a rect transform under a canvas), keeping
  // parent, children and local pose.
  template <class T>
  T* UseTransform();
  // The same by registered type name (templates); null when the type is not a transform kind.
  Transform* UseTransform(const TypeInfo& type);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    AddOwned(std::move(owned));
    return raw;
  }
  // By registered type; null (with a log line) when the type is unknown.
  Component* AddComponent(const TypeInfo& type);
  // Adds without running Awake/OnEnable yet (template instantiation sets fields first).
  Component* AddComponentDeferred(std::unique_ptr<Component> component);
  // Runs Awake (then OnEnable when active) on every component below `root`, root included, that
  // was added deferred and has not woken yet, in hierarchy order.
  static void AwakeDeferred(GameObject* root);

  // A component type with its own registered description is found by comparing descriptions;
  // any other class (an interface, a subclass without one) by dynamic_cast.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (T* t = As<T>(*c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (T* t = As<T>(*c)) out.push_back(t);
    return out;
  }
  // Depth-first in hierarchy order, starting with this object.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  Component* GetComponentByTypeName(std::string_view typeName) const;
  using ComponentList = std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;
  const ComponentList& components() const { return components_; }
  // Changes whenever a component is added, removed or the transform is swapped.
  uint64_t componentsVersion() const { return componentsVersion_; }

  // Kept alive across scene loads (only for objects at the scene root).
  void DontDestroyOnLoad() { keepOnLoad_ = true; }
  bool keptOnLoad() const { return keepOnLoad_; }

  // The first active object with this name, depth-first over the scene roots; or a path "a/b/c".
  static GameObject* Find(std::string_view nameOrPath);

 private:
  friend class World;
  friend class Transform;
  // `room`: components the object will hold besides its transform.
  GameObject(std::string name, std::unique_ptr<Transform> transform = nullptr, size_t room = 0);
  template <class T>
  static T* As(Component& c) {
    return c.IsAlive() ? KindOf<T>(c) : nullptr;
  }
  template <class T>
  static T* KindOf(Component& c) {
    if constexpr (HasOwnDescription<T>) {
      const TypeInfo* want = &TypeRegistry::Described<T>();
      for (const TypeInfo* t = c.typeOnObject(); t; t = t->base)
        if (t == want) return static_cast<T*>(&c);
      return nullptr;
    } else {
      return dynamic_cast<T*>(&c);
    }
  }
  void AddOwned(std::unique_ptr<Component> component);
  void ReplaceTransform(std::unique_ptr<Transform> t);
  // Runs OnEnable/OnDisable on every component below when the effective activity changed.
  void RefreshActivity();
  // The effective activity of this object and all below it, from their flags and parents.
  void UpdateActivity();
  void TellActivity();
  void RemoveDeadComponents();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool keepOnLoad_ = false;
  bool destroying_ = false;  // taken by the end-of-frame destroy step, freed at its end
  size_t worldSlot_ = 0;     // where the world keeps it
  Transform* transform_ = nullptr;  // owned in components_[0]
  ComponentList components_;
  uint64_t componentsVersion_ = 1;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

template <class T>
T* GameObject::UseTransform() {
  static_assert(std::is_base_of_v<Transform, T>);
  if (T* t = KindOf<T>(*transform_)) return t;
  auto owned = std::make_unique<T>();
  T* raw = owned.get();
  ReplaceTransform(std::move(owned));
  return raw;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->children())
    if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  std::vector<const GameObject*> stack{this};
  // Pre-order walk that keeps sibling order. Below an active object, a child is active in the
  // hierarchy exactly when it is active itself; an inactive one is left out with all below it.
  while (!stack.empty()) {
    const GameObject* go = stack.back();
    stack.pop_back();
    for (const auto& c : go->components_)
      if (T* t = As<T>(*c)) out.push_back(t);
    const auto& kids = go->transform_->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (includeInactive || (*it)->gameObject()->activeSelf_) stack.push_back((*it)->gameObject());
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    const GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (auto* c = go->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
template <class C>
C* TypeBuilder<T>::FindOn(GameObject* go, const std::string& typeName) {
  if (typeName.empty()) return go->GetComponent<C>();
  return dynamic_cast<C*>(go->GetComponentByTypeName(typeName));
}

}  // namespace engine
