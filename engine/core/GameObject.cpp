/*
 * Builds objects, keeps their activity flags in step with the hierarchy and manages their
 * component lists. The world owns each object, the object owns its components, and the transform
 * sits in components_[0]. Activity changes take two passes: flags are recomputed for the whole
 * subtree, then callbacks run. Adding a component is also split, into attaching and waking, so
 * that a template can set fields in between. Callbacks may change the tree, so walks that run them
 * hold handles instead of raw pointers.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform, size_t room) : name_(std::move(name)) {
  if (!transform) transform = std::make_unique<Transform>();
  transform_ = transform.get();
  transform->Attach(this);
  // One more than room, for the transform that goes in first.
  components_.reserve(room + 1);
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) { return Create(std::move(name), parent, Making{}); }

GameObject* GameObject::Create(std::string name, Transform* parent, const Making& how) {
  std::unique_ptr<Transform> kind;
  const TypeInfo& plain = TypeRegistry::Info<Transform>();
  // A request for the plain transform counts as none, and the constructor then makes it.
  if (how.transformKind && how.transformKind != &plain) {
    // Refused before anything reaches the world, so a null result leaves no half-made object
    // behind.
    if (!how.transformKind->create || !how.transformKind->IsA(plain)) return nullptr;
    // A transform kind by its registered type (checked above).
    kind.reset(static_cast<Transform*>(how.transformKind->create().release()));
  }
  // Must be read here, because kind is moved from when the object is constructed.
  const bool derived = kind != nullptr;
  World& world = World::Current();
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name), std::move(kind), how.components));  // private constructor
  GameObject* go = owned.get();
  go->activeSelf_ = how.active;
  if (how.children) go->transform_->children_.reserve(how.children);
  world.Adopt(std::move(owned));
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
  } else {
    world.AddRoot(go->transform_);
  }
  // Needs the parent link made above: an object created active under an inactive parent gets
  // activeInHierarchy_ false before its transform wakes.
  go->UpdateActivity();
  // Set before RunAwake, so the hold is already in place when the transform wakes.
  if (how.buildHold) go->transform_->SetBuildHold(true);
  go->transform_->RunAwake();
  // A derived kind places itself under its parent as a swapped-in one would.
  if (derived) go->transform_->OnTransformParentChanged();
  return go;
}


void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivity();
}

void GameObject::RefreshActivity() {
  // Every object below knows its new state before the first callback runs.
  UpdateActivity();
  TellActivity();
}

// Works from the top down, since each object reads its parent's stored result. With an inactive
// parent, a child whose own flag is true still gets false, and so does everything below it.
void GameObject::UpdateActivity() {
  const Transform* parent = transform_->parent();
  activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  for (Transform* child : transform_->children()) child->gameObject()->UpdateActivity();
}

void GameObject::TellActivity() {
  // Snapshot: OnEnable/OnDisable may add components or children.
  std::vector<Handle<Component>> comps;
  comps.reserve(components_.size());
  for (auto& c : components_) comps.emplace_back(c.get());
  for (auto& h : comps)
    if (Component* c = h.Get()) c->RefreshEnabledState();
  // Collected after the component callbacks, so children those callbacks added are visited too.
  std::vector<Handle<GameObject>> kids;
  for (Transform* child : transform_->children()) kids.emplace_back(child->gameObject());
  for (auto& h : kids)
    if (GameObject* g = h.Get()) g->TellActivity();
}

void GameObject::AddOwned(std::unique_ptr<Component> component) {
  Component* raw = AddComponentDeferred(std::move(component));
  raw->RunAwake();
}

// Leaves the component attached and registered but asleep; the caller must wake it later, as
// AddOwned does at once and AwakeDeferred does for a whole tree.
Component* GameObject::AddComponentDeferred(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->Attach(this);
  components_.push_back(std::move(component));
  ++componentsVersion_;
  World::Current().RegisterBehaviour(raw);
  return raw;
}

void GameObject::AwakeDeferred(GameObject* root) {
  if (!root || !root->IsAlive()) return;
  // Handles throughout: an Awake may destroy objects or add new ones (those wake by themselves).
  std::vector<Handle<GameObject>> order;
  // Raw pointers are enough here because no callback runs during this walk. Children are pushed in
  // reverse: for A and B, B goes on first, so A and all below it come out before B.
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    order.emplace_back(go);
    const auto& kids = go->transform_->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
  }
  std::vector<Handle<Component>> comps;
  for (const Handle<GameObject>& h : order) {
    GameObject* go = h.Get();
    if (!go) continue;
    // The list is gathered per object just before it wakes, so it reflects what earlier Awake
    // calls added or destroyed.
    comps.clear();
    for (auto& c : go->components_)
      if (!c->awoken_) comps.emplace_back(c.get());
    for (auto& ch : comps)
      if (Component* c = ch.Get()) c->RunAwake();
  }
}

Transform* GameObject::UseTransform(const TypeInfo& type) {
  // Already the exact kind asked for, so pointers to the current transform stay valid.
  if (transform_->Type() == &type) return transform_;
  if (!type.create || !type.IsA(TypeRegistry::Info<Transform>())) return nullptr;
  // A transform kind by its registered type (checked above).
  std::unique_ptr<Component> made = type.create();
  auto* t = static_cast<Transform*>(made.release());
  ReplaceTransform(std::unique_ptr<Transform>(t));
  return transform_;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.create) {
    Log::Error("cannot add component ", type.name, " to ", name_, ": the type is abstract");
    return nullptr;
  }
  // Each object already has its transform, so a request for a plain one returns that.
  if (type.name == "Transform") return transform_;
  auto c = type.create();
  Component* raw = c.get();
  AddOwned(std::move(c));
  return raw;
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
  for (const auto& c : components_) {
    if (!c->IsAlive()) continue;
    // Climbs the base types, so a base's name also finds a component derived from it.
    for (const TypeInfo* t = c->Type(); t; t = t->base)
      if (t->name == typeName) return c.get();
  }
  return nullptr;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
  Transform* old = transform_;
  t->Attach(this);
  // The copy must come before the assignment to components_[0], which destroys the transform that
  // old points to.
  t->CopyFrom(*old);
  transform_ = t.get();
  components_[0] = std::move(t);  // frees the old transform; its slot answers null from now on
  ++componentsVersion_;
  transform_->RunAwake();
  transform_->OnTransformParentChanged();
}

// Starts past index 0, so the transform is never removed. A dead component whose destroyCalled_ is
// still false stays in the list for a later call. The version rises even when nothing was removed.
void GameObject::RemoveDeadComponents() {
  components_.erase(std::remove_if(components_.begin() + 1, components_.end(),
                                   [](const std::unique_ptr<Component>& c) { return !c->IsAlive() && c->destroyCalled_; }),
                    components_.end());
  ++componentsVersion_;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  World& world = World::Current();
  if (nameOrPath.find('/') != std::string_view::npos) {
    const size_t slash = nameOrPath.find('/');
    const std::string_view rootName = nameOrPath.substr(0, slash);
    // Several roots may share a name. For "a/b", a root "a" with no "b", or only an inactive one,
    // is passed over and the next "a" is tried.
    for (Transform* r : world.roots()) {
      if (!r->IsAlive() || r->gameObject()->name() != rootName) continue;
      if (Transform* t = r->Find(nameOrPath.substr(slash + 1)))
        if (t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
  }
  for (GameObject* go : world.AllObjects(false))
    if (go->name() == nameOrPath) return go;
  return nullptr;
}

}  // namespace engine
