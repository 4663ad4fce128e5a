#pragma once
// The engine's one observer: an event with any number of handlers, called in the order they
// connected. Widgets' events, the SDK's events and the game's change listeners are all signals.
//
// Emission is safe against its handlers: one that disconnects itself or another is not called
// again (not even later in the same emission), one connected during an emission is called from
// the next one on, and a handler may destroy the signal itself (the remaining handlers are then
// skipped). A component that listens with Component::Listen is disconnected when it dies.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"

namespace engine {

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() : state_(std::make_shared<State>()) {}
  ~Signal() { DisconnectAll(); }
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  // A moved signal takes its handlers (and their connections) along; the source starts empty.
  Signal(Signal&& other) noexcept : state_(std::exchange(other.state_, std::make_shared<State>())) {}
  Signal& operator=(Signal&& other) noexcept {
    if (this != &other) {
      DisconnectAll();
      state_ = std::exchange(other.state_, std::make_shared<State>());
    }
    return *this;
  }

  [[nodiscard]] Connection Connect(Handler handler) {
    if (!handler) return {};
    if (state_->depth == 0) state_->Prune();
    auto slot = std::make_shared<Slot>();
    slot->id = ++state_->lastId;
    slot->handler = std::move(handler);
    state_->slots.push_back(slot);
    return Connection(slot);
  }

  void Emit(const Args&... args) const {
    // Held here, so a handler may destroy this signal without pulling the list from under us.
    const std::shared_ptr<State> state = state_;
    ++state->depth;
    const size_t count = state->slots.size();  // handlers connected from now on wait for the next emit
    for (size_t i = 0; i < count; ++i) {
      const std::shared_ptr<Slot> slot = state->slots[i];
      if (slot->connected) slot->handler(args...);
    }
    if (--state->depth == 0) state->Prune();
  }

  // Calls one handler alone (a listener that joined after a one-shot event already fired).
  void EmitTo(std::uint64_t id, const Args&... args) const {
    const std::shared_ptr<State> state = state_;
    ++state->depth;
    for (size_t i = 0, count = state->slots.size(); i < count; ++i) {
      const std::shared_ptr<Slot> slot = state->slots[i];
      if (slot->id == id && slot->connected) slot->handler(args...);
    }
    if (--state->depth == 0) state->Prune();
  }

  // Disconnects the handler with this id; false when there was none.
  bool Disconnect(std::uint64_t id) {
    for (const auto& slot : state_->slots)
      if (slot->id == id && slot->connected) {
        slot->connected = false;
        return true;
      }
    return false;
  }
  void DisconnectAll() {
    for (const auto& slot : state_->slots) slot->connected = false;
    if (state_->depth == 0) state_->slots.clear();
  }

  // Connects every handler of `other` to this signal too, for as long as this signal lives.
  void ConnectAllOf(const Signal& other) {
    for (const auto& slot : other.state_->slots)
      if (slot->connected) Connect(slot->handler).Release();
  }

  size_t HandlerCount() const {
    size_t n = 0;
    for (const auto& slot : state_->slots) n += slot->connected ? 1 : 0;
    return n;
  }

 private:
  struct Slot : SignalSlotBase {
    Handler handler;
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
    std::uint64_t lastId = 0;
    int depth = 0;  // emissions running; the list is pruned only when none is
    void Prune() {
      std::erase_if(slots, [](const auto& s) { return !s->connected; });
    }
  };

  std::shared_ptr<State> state_;
};

}  // namespace engine
