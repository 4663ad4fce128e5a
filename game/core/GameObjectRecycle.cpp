/*
 * Starts a timer on each enable and returns the object to its pool when it ends.
 */
#include "game/core/GameObjectRecycle.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/GameObjectCache.h"

namespace game {

void GameObjectRecycle::Describe(engine::TypeBuilder<GameObjectRecycle>& t) {
  t.Field("RecycleTime", &GameObjectRecycle::RecycleTime);
}

void GameObjectRecycle::OnEnable() {
  // An object without a pool starts no timer, and a RecycleTime of 0 or less turns self-return
  // off.
  if (!cache.expired() && RecycleTime > 0) StartRoutine(ReturnLater());
}

engine::Routine GameObjectRecycle::ReturnLater() {
  co_await engine::Wait(RecycleTime);
  if (auto pool = cache.lock()) pool->Recycle(gameObject());
}

}  // namespace game
