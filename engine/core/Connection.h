#pragma once
// A subscription to a Signal. Dropping it disconnects the handler, so a listener that dies before
// the signal cannot be called afterwards; Release() keeps the handler for as long as the signal
// lives (a gateway that never unsubscribes).
#include <cstdint>
#include <memory>

namespace engine {

struct SignalSlotBase {
  std::uint64_t id = 0;
  bool connected = true;
};

class Connection {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<SignalSlotBase> slot) : slot_(std::move(slot)) {}
  ~Connection() { Disconnect(); }
  Connection(Connection&& other) noexcept = default;
  Connection& operator=(Connection&& other) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void Disconnect();
  // Keeps the handler connected for as long as the signal lives.
  void Release() { slot_.reset(); }
  bool Connected() const;
  // The slot's id, 0 when not connected.
  std::uint64_t Id() const;

 private:
  std::weak_ptr<SignalSlotBase> slot_;
};

}  // namespace engine
