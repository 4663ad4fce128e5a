#pragma once
// The outcomes of the next shows of one ad kind, used up in order; once they run out every
// show gets the fallback outcome.
#include <deque>

#include "engine/sdk/ShowOutcome.h"

namespace engine {

class ShowScript {
 public:
  ShowOutcome Next();
  void Push(ShowOutcome outcome) { queued_.push_back(outcome); }
  void SetFallback(ShowOutcome outcome) { fallback_ = outcome; }
  const ShowOutcome& Fallback() const { return fallback_; }
  size_t Queued() const { return queued_.size(); }
  void Clear() { queued_.clear(); }

 private:
  std::deque<ShowOutcome> queued_;
  ShowOutcome fallback_;
};

}  // namespace engine
