/*
 * Hands out clones of temp and reuses returned ones. Create puts a clone into list, and Recycle
 * moves it from there to cacheList, where Create looks first. Both hold handles, so a clone
 * destroyed elsewhere leaves an empty entry rather than a dangling pointer.
 */
#include "game/core/GameObjectCache.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ObjectCloner.h"
#include "game/core/GameObjectRecycle.h"

namespace game {

std::shared_ptr<GameObjectCache> GameObjectCache::Make(engine::GameObject* go) {
  auto pool = std::make_shared<GameObjectCache>();
  if (go) pool->SetTemp(go);
  return pool;
}

void GameObjectCache::SetTemp(engine::GameObject* go) {
  temp = go;
  if (!go) return;
  // The template stays hidden and serves only as the source for clones.
  go->SetActive(false);
  SelfRecycle = go->GetComponent<GameObjectRecycle>() != nullptr;
}

engine::GameObject* GameObjectCache::Create(bool SelfActive) {
  engine::GameObject* t = temp.Get();
  if (!t) return nullptr;
  engine::GameObject* go = nullptr;
  while (!go && !cacheList.empty()) {
    go = cacheList.front().Get();  // a clone destroyed while waiting is skipped
    cacheList.pop_front();
  }
  if (!go) {
    go = engine::ObjectCloner::Clone(t, nullptr);
    if (!go) return nullptr;
    // Must come before the activation below: GameObjectRecycle starts its timer in OnEnable only
    // if it has a pool by then.
    if (SelfRecycle)
      if (auto* r = go->GetComponent<GameObjectRecycle>()) r->SetCache(weak_from_this());
  }
  if (SelfActive) go->SetActive(true);
  list.emplace_back(go);
  return go;
}

void GameObjectCache::Recycle(engine::GameObject* go) {
  if (!go) return;
  auto it = std::find(list.begin(), list.end(), engine::Handle<engine::GameObject>(go));
  // Handing a clone back twice would later give it out twice.
  if (it == list.end()) {
    engine::Log::Warning("GameObjectCache: ", go->name(), " is not out of this pool; not taken back");
    return;
  }
  list.erase(it);
  engine::GameObject* t = temp.Get();
  go->transform()->SetParent(t ? t->transform()->parent() : nullptr, true);
  go->SetActive(false);
  cacheList.emplace_back(go);
}

void GameObjectCache::RecycleAll() {
  // A copy, because Recycle erases from list during the walk.
  const auto out = list;
  for (const auto& h : out)
    if (engine::GameObject* go = h.Get()) Recycle(go);
  // What is left are the entries of destroyed clones.
  list.clear();
}

void GameObjectCache::Clear() {
  for (const auto& h : list)
    if (engine::GameObject* go = h.Get()) engine::Object::Destroy(go);
  for (const auto& h : cacheList)
    if (engine::GameObject* go = h.Get()) engine::Object::Destroy(go);
  list.clear();
  cacheList.clear();
  // The template itself isn't destroyed; Create returns null until SetTemp gives a new one.
  temp = nullptr;
}

}  // namespace game
