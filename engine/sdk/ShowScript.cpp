/*
 * Hands out queued outcomes first in, first out, then repeats the fallback.
 */
#include "engine/sdk/ShowScript.h"

namespace engine {

ShowOutcome ShowScript::Next() {
  if (queued_.empty()) return fallback_;
  ShowOutcome next = queued_.front();
  queued_.pop_front();
  return next;
}

}  // namespace engine
