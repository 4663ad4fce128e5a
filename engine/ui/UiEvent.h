#pragma once
// Observer list of the interface widgets (click, value changed, ...). Every listener gets a token,
// so a screen can take away its own listeners when it closes without touching anyone else's.
// Listeners added or removed while the event runs take effect safely: a removed listener is not
// called again, an added one is called from the next invocation on.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using ListenerToken = uint64_t;

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerToken AddListener(Listener fn) {
    if (!fn) return 0;
    auto entry = std::make_shared<Entry>(Entry{nextToken_++, std::move(fn), true});
    entries_.push_back(entry);
    return entry->token;
  }
  // False when the token was not (or no longer) registered.
  bool RemoveListener(ListenerToken token) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->token == token) {
        (*it)->alive = false;
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }
  void RemoveAllListeners() {
    for (auto& e : entries_) e->alive = false;
    entries_.clear();
  }
  size_t listenerCount() const { return entries_.size(); }

  void Invoke(Args... args) const {
    const auto snapshot = entries_;  // listeners may change the list
    for (const auto& e : snapshot)
      if (e->alive) e->fn(args...);
  }

 private:
  struct Entry {
    ListenerToken token;
    Listener fn;
    bool alive;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  ListenerToken nextToken_ = 1;
};

}  // namespace engine
