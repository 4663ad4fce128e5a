#pragma once
// The interface widgets' events (click, value changed, ...): a signal with the widget listener
// calls. Every listener gets a token, so a screen can take away its own listeners when it closes
// without touching anyone else's; a component rather listens with Component::Listen, which ends
// with the component.
#include <cstdint>

#include "engine/core/Signal.h"

namespace engine {

using ListenerToken = uint64_t;

template <class... Args>
class UiEvent : public Signal<Args...> {
 public:
  using Listener = typename Signal<Args...>::Handler;

  ListenerToken AddListener(Listener fn) {
    Connection c = this->Connect(std::move(fn));
    const ListenerToken token = c.Id();
    c.Release();
    return token;
  }
  // False when the token was not (or no longer) registered.
  bool RemoveListener(ListenerToken token) { return token != 0 && this->Disconnect(token); }
  void RemoveAllListeners() { this->DisconnectAll(); }
  size_t listenerCount() const { return this->HandlerCount(); }
  void Invoke(Args... args) const { this->Emit(args...); }
};

}  // namespace engine
