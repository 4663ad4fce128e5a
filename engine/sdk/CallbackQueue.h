#pragma once
// Event Queue: every SDK callback waits here and runs at the next frame update on the main
// thread, never inside the call that caused it. Callbacks posted while the queue is being
// delivered (a handler that asks for the next ad) wait for the frame after.
#include <deque>
#include <functional>

namespace engine {

class CallbackQueue {
 public:
  void Post(std::function<void()> callback);
  // Runs what was queued before this call, in order; returns how many ran.
  size_t Deliver();
  size_t Pending() const { return queue_.size(); }
  void Clear() { queue_.clear(); }

 private:
  std::deque<std::function<void()>> queue_;
};

}  // namespace engine
