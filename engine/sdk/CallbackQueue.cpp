/*
 * Moves each callback out of the queue before running it, so a handler may post or clear while it
 * runs.
 */
#include "engine/sdk/CallbackQueue.h"

namespace engine {

void CallbackQueue::Post(std::function<void()> callback) {
  if (callback) queue_.push_back(std::move(callback));
}

size_t CallbackQueue::Deliver() {
  const size_t queued = queue_.size();
  size_t ran = 0;
  while (ran < queued && !queue_.empty()) {
    auto callback = std::move(queue_.front());
    queue_.pop_front();
    ++ran;
    callback();
  }
  return ran;
}

}  // namespace engine
