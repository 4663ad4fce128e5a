#pragma once
// The scene graph of one engine: every game object, the scene roots in order, the behaviour
// list that Update walks, deferred destruction and scene loading.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class GameObject;
class Component;
class Transform;
class Object;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();

  const std::vector<Transform*>& roots() const { return roots_; }
  std::vector<Transform*>& MutableRoots() { return roots_; }

  // Every live object, scene roots first, depth-first in sibling order.
  std::vector<GameObject*> AllObjects(bool includeInactive = true) const;
  size_t ObjectCount() const { return objects_.size(); }

  // Scene loading: at the end of the frame every root not kept across loads is destroyed and
  // the scene template is instantiated at the root. The loader is installed by the resources module.
  using SceneLoader = std::function<bool(const std::string& path)>;
  static void SetSceneLoader(SceneLoader loader);
  void LoadScene(const std::string& path);
  const std::string& sceneName() const { return sceneName_; }

  // Frame steps called by the engine's frame loop.
  void RunStartAndUpdate();
  void RunLateUpdate();
  void FlushDestroyed();
  void FlushSceneLoad();
  // Destroys everything, kept objects included (engine shutdown).
  void Clear();

  static void DestroyLater(Object* object);

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;
  void Adopt(std::unique_ptr<GameObject> object);
  void AddRoot(Transform* t);
  void RemoveRoot(Transform* t);
  void RegisterBehaviour(Component* c);
  // The end-of-frame destroy: callbacks children first, then every list unlinked once and the
  // objects freed.
  void CollectDoomed(GameObject* go, std::vector<GameObject*>& doomed);
  void FreeDoomed(std::vector<GameObject*>& doomed);
  void DestroyComponentNow(Component* c);
  // Takes the object out of objects_ (the last one moves into its place).
  std::unique_ptr<GameObject> Release(GameObject* go);
  void MarkTreeDead(GameObject* go);

  // In no order; each object knows its place (GameObject::worldSlot_).
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Handle<Component>> behaviours_;
  uint64_t behaviourEndings_ = 0;  // the object table's endings when gone behaviours were last dropped
  std::vector<ObjectId> pendingDestroy_;
  std::string pendingScene_;
  bool scenePending_ = false;
  std::string sceneName_;
};

}  // namespace engine
