#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
World::SceneLoader& Loader() {
  static World::SceneLoader loader;
  return loader;
}
}  // namespace

World::World() = default;
World::~World() { Clear(); }

World& World::Current() { return Engine::Current().world(); }

void World::SetSceneLoader(SceneLoader loader) { Loader() = std::move(loader); }

void World::Adopt(std::unique_ptr<GameObject> object) {
  object->worldSlot_ = objects_.size();
  objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> World::Release(GameObject* go) {
  const size_t slot = go->worldSlot_;
  std::unique_ptr<GameObject> out = std::move(objects_[slot]);
  if (slot + 1 != objects_.size()) {
    objects_[slot] = std::move(objects_.back());
    objects_[slot]->worldSlot_ = slot;
  }
  objects_.pop_back();
  return out;
}

void World::AddRoot(Transform* t) { roots_.push_back(t); }
void World::RemoveRoot(Transform* t) {
  if (!roots_.empty() && roots_.back() == t) {
    roots_.pop_back();
    return;
  }
  if (auto it = std::find(roots_.begin(), roots_.end(), t); it != roots_.end()) roots_.erase(it);
}

void World::RegisterBehaviour(Component* c) {
  // Most components (images, texts, colliders, renderers) have nothing to do each frame.
  if (!c->HasNoFrameCalls()) behaviours_.emplace_back(c);
}

std::vector<GameObject*> World::AllObjects(bool includeInactive) const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  std::vector<Transform*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    if (!t->IsAlive()) continue;
    GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeSelf()) continue;
    out.push_back(go);
    const auto& kids = t->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
  }
  return out;
}

void World::RunStartAndUpdate() {
  // Components added during this pass wait for the next frame.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = behaviours_[i].Get();
    // A component added by a template waits for its Awake before it may start. (A live handle
    // means a live component: only its flag and its object's activity are left to ask.)
    if (!c || !c->awoken_ || !c->enabled_ || !c->gameObject_->activeInHierarchy()) continue;
    if (!c->started_) {
      c->started_ = true;
      c->Start();
      if (!c->isActiveAndEnabled()) continue;
    }
    c->Update();
  }
  // Drop the handles of components that are gone (when anything went since the last look).
  if (behaviourEndings_ != ObjectTable::endings()) {
    behaviourEndings_ = ObjectTable::endings();
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(),
                                     [](const Handle<Component>& h) { return h.IsNull(); }),
                      behaviours_.end());
  }
}

void World::RunLateUpdate() {
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = behaviours_[i].Get();
    if (c && c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy()) c->LateUpdate();
  }
}

void World::DestroyLater(Object* object) {
  World& w = World::Current();
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    w.MarkTreeDead(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c) && c->gameObject()) {
      Log::Warning("a transform cannot be destroyed on its own (", c->gameObject()->name(), ")");
      return;
    }
    c->MarkDead();
  }
  w.pendingDestroy_.push_back(object->Id());
}

void World::MarkTreeDead(GameObject* go) {
  go->MarkDead();
  for (auto& c : go->components_) c->MarkDead();
  for (Transform* child : go->transform_->children()) MarkTreeDead(child->gameObject());
}

void World::DestroyComponentNow(Component* c) {
  if (!c->destroyCalled_) {
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->StopAllRoutines();
      c->OnDisable();
    }
    c->destroyCalled_ = true;
    if (c->awoken_) c->OnDestroy();
  }
  if (Engine* e = Engine::TryCurrent()) e->routines().StopAll(c);
}

void World::CollectDoomed(GameObject* go, std::vector<GameObject*>& doomed) {
  go->destroying_ = true;
  // Children first, so a parent's OnDestroy still sees nothing half gone below it. Callbacks may
  // add children to a dying object or take some away: sweep until every child left is taken.
  const auto& kids = go->transform_->children_;
  for (bool more = true; more;) {
    more = false;
    for (size_t i = kids.size(); i-- > 0;) {
      if (i >= kids.size()) continue;
      GameObject* child = kids[i]->gameObject();
      if (child->destroying_) continue;
      more = true;
      CollectDoomed(child, doomed);
    }
  }
  for (auto it = go->components_.rbegin(); it != go->components_.rend(); ++it) DestroyComponentNow(it->get());
  doomed.push_back(go);
}

void World::FreeDoomed(std::vector<GameObject*>& doomed) {
  // Objects made under a dying object by a later callback of the same step go with it.
  for (size_t i = 0; i < doomed.size(); ++i)
    for (size_t k = doomed[i]->transform_->children_.size(); k-- > 0;) {
      const auto& kids = doomed[i]->transform_->children_;
      if (k < kids.size() && !kids[k]->gameObject()->destroying_) CollectDoomed(kids[k]->gameObject(), doomed);
    }
  // Unlink in one pass per list: the scene roots, and each surviving parent's children.
  bool fromRoots = false;
  std::vector<Transform*> parents;
  for (GameObject* go : doomed) {
    Transform* p = go->transform_->parent_;
    if (!p)
      fromRoots = true;
    else if (!p->gameObject()->destroying_)
      parents.push_back(p);
  }
  std::sort(parents.begin(), parents.end());
  parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
  const auto dying = [](const Transform* t) { return t->gameObject()->destroying_; };
  if (fromRoots) std::erase_if(roots_, dying);
  for (Transform* p : parents) std::erase_if(p->children_, dying);
  for (GameObject* go : doomed) {
    go->transform_->parent_ = nullptr;
    go->transform_->children_.clear();
  }
  for (GameObject* go : doomed) Release(go).reset();
  doomed.clear();
}

void World::FlushDestroyed() {
  // Destroy callbacks may destroy more; keep going until nothing is pending.
  std::vector<GameObject*> doomed;
  while (!pendingDestroy_.empty()) {
    std::vector<ObjectId> batch;
    batch.swap(pendingDestroy_);
    // Components first: their object may be in the same batch.
    for (ObjectId id : batch) {
      auto* c = dynamic_cast<Component*>(ObjectTable::LookupAny(id));
      if (!c || !c->gameObject() || !c->gameObject()->IsAlive()) continue;
      DestroyComponentNow(c);
      c->gameObject()->RemoveDeadComponents();
    }
    for (ObjectId id : batch) {
      auto* go = dynamic_cast<GameObject*>(ObjectTable::LookupAny(id));
      if (go && !go->destroying_) CollectDoomed(go, doomed);
    }
    FreeDoomed(doomed);
  }
}

void World::LoadScene(const std::string& path) {
  pendingScene_ = path;
  scenePending_ = true;
}

void World::FlushSceneLoad() {
  if (!scenePending_) return;
  scenePending_ = false;
  const std::string path = pendingScene_;
  for (Transform* r : std::vector<Transform*>(roots_))
    if (r->IsAlive() && !r->gameObject()->keptOnLoad()) Object::Destroy(r->gameObject());
  FlushDestroyed();
  sceneName_ = path;
  if (!Loader()) {
    Log::Error("cannot load scene \"", path, "\": no scene loader is installed");
    sceneName_.clear();
    return;
  }
  if (!Loader()(path)) {
    Log::Error("cannot load scene \"", path, "\"");
    sceneName_.clear();  // nothing is loaded: say so, not the name asked for
  }
}

void World::Clear() {
  for (Transform* r : std::vector<Transform*>(roots_))
    if (r->IsAlive()) Object::Destroy(r->gameObject());
  // Objects still referenced only by the map (never reached by roots) go too.
  for (size_t i = 0; i < objects_.size(); ++i)
    if (objects_[i]->IsAlive()) Object::Destroy(objects_[i].get());
  FlushDestroyed();
  objects_.clear();
  roots_.clear();
  behaviours_.clear();
}

}  // namespace engine
