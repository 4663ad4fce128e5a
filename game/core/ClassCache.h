#pragma once
// A pool of components of one kind; items offer Destroy() and Hide() (ClassCacheTMethod).
#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectCloner.h"

namespace game {

class ClassCacheTMethod {
 public:
  virtual ~ClassCacheTMethod() = default;
  virtual void Destroy() = 0;
  virtual void Hide() = 0;
};

template <class T>
class ClassCache {
 public:
  T* Create(engine::GameObject* go) {
    while (!cacheList.empty()) {
      T* t = cacheList.front().Get();
      cacheList.pop_front();
      if (t) {
        list.emplace_back(t);
        return t;  // handed out as it was left: hidden
      }
    }
    engine::GameObject* clone = engine::ObjectCloner::Clone(go, nullptr);
    T* t = clone ? clone->GetComponent<T>() : nullptr;
    if (t) list.emplace_back(t);
    return t;
  }

  void Recycle(T* t) {
    if (!t) return;
    auto it = std::find(list.begin(), list.end(), engine::Handle<T>(t));
    if (it == list.end()) return;  // not out, or already back
    t->Hide();
    list.erase(it);
    cacheList.emplace_back(t);
  }

  void Clear() {
    for (auto& h : list)
      if (T* t = h.Get()) t->Destroy();
    list.clear();
    for (auto& h : cacheList)
      if (T* t = h.Get()) t->Destroy();
    cacheList.clear();
  }

  std::vector<engine::Handle<T>> list;
  std::deque<engine::Handle<T>> cacheList;
};

}  // namespace game
