/*
 * Every call locks the weak slot first, so a signal that is already gone reads as not connected.
 */
#include "engine/core/Connection.h"

namespace engine {

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    // Ends the old subscription first; overwriting slot_ alone would leave its handler connected.
    Disconnect();
    slot_ = std::move(other.slot_);
  }
  return *this;
}

void Connection::Disconnect() {
  if (auto slot = slot_.lock()) slot->connected = false;
  slot_.reset();
}

bool Connection::Connected() const {
  auto slot = slot_.lock();
  return slot && slot->connected;
}

std::uint64_t Connection::Id() const {
  auto slot = slot_.lock();
  return slot && slot->connected ? slot->id : 0;
}

}  // namespace engine
