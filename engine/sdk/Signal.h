#pragma once
// Observer: one SDK event with any number of handlers, called in the order they connected.
// The SDK stand-ins emit only from their frame update, never inside the caller's request.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/sdk/Connection.h"

namespace engine {

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  [[nodiscard]] Connection Connect(Handler handler) {
    Prune();
    auto slot = std::make_shared<Slot>();
    slot->id = ++lastId_;
    slot->handler = std::move(handler);
    slots_.push_back(slot);
    return Connection(slot);
  }

  // Handlers connected or disconnected during an emit take effect from the next one.
  void Emit(const Args&... args) {
    auto snapshot = slots_;
    for (const auto& slot : snapshot)
      if (slot->connected && slot->handler) slot->handler(args...);
    Prune();
  }

  // Calls one handler alone (a listener that joined after a one-shot event already fired).
  void EmitTo(std::uint64_t id, const Args&... args) {
    for (const auto& slot : std::vector(slots_))
      if (slot->id == id && slot->connected && slot->handler) slot->handler(args...);
  }

  size_t HandlerCount() const {
    return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return s->connected; }));
  }

 private:
  struct Slot : SignalSlotBase {
    Handler handler;
  };

  void Prune() {
    std::erase_if(slots_, [](const auto& s) { return !s->connected; });
  }

  std::vector<std::shared_ptr<Slot>> slots_;
  std::uint64_t lastId_ = 0;
};

}  // namespace engine
