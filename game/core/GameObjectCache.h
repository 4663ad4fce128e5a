#pragma once
// Object Pool: clones of one scene object handed out and taken back, so a stream of short-lived
// effects (the home's coins) reuses the same few objects.
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// Keep a pool in a shared_ptr (Make): its clones find it through a weak reference, so a clone
// that outlives its pool never calls into it.
class GameObjectCache : public std::enable_shared_from_this<GameObjectCache> {
 public:
  GameObjectCache() = default;
  explicit GameObjectCache(engine::GameObject* go) { SetTemp(go); }
  static std::shared_ptr<GameObjectCache> Make(engine::GameObject* go = nullptr);

  void SetTemp(engine::GameObject* go);
  // A clone: the oldest returned one, or a new copy of the template; null without a template.
  engine::GameObject* Create(bool SelfActive);
  // Takes a clone back. A clone returned twice, or one that is not out, is ignored.
  void Recycle(engine::GameObject* go);
  void RecycleAll();
  void Clear();

  std::vector<engine::Handle<engine::GameObject>> list;
  std::deque<engine::Handle<engine::GameObject>> cacheList;
  engine::Handle<engine::GameObject> temp;
  bool SelfRecycle = false;
};

}  // namespace game
