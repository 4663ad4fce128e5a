#pragma once
// On a pooled clone: hands itself back to its pool a fixed time after each activation.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class GameObjectCache;

class GameObjectRecycle : public engine::Component {
 public:
  ENGINE_COMPONENT(GameObjectRecycle, void)
  static void Describe(engine::TypeBuilder<GameObjectRecycle>& t);

  float RecycleTime = 10;
  // The owning pool; the pool outlives its clones (it is kept by the object that made it), and
  // it is held weakly so a pool gone first is simply not called.
  std::weak_ptr<GameObjectCache> cache;

  void SetCache(std::weak_ptr<GameObjectCache> _cache) { cache = std::move(_cache); }

 protected:
  void OnEnable() override;

 private:
  engine::Routine ReturnLater();
};

}  // namespace game
