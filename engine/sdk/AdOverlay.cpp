/*
 * Keeps the countdown of a shown ad: Begin starts it, Advance runs it down, and Close and Click
 * call their callbacks when allowed.
 */
#include "engine/sdk/AdOverlay.h"

#include <cmath>

namespace engine {

int AdOverlay::SecondsLeft() const {
  if (!showing_ || remaining_ <= 0) return 0;
  // Rounds up, so 0.2 seconds left still reads as 1.
  return static_cast<int>(std::ceil(remaining_));
}

bool AdOverlay::Close() {
  if (!CloseAvailable()) return false;
  if (onClose_) onClose_();
  return true;
}

bool AdOverlay::Click() {
  if (!showing_) return false;
  if (onClick_) onClick_();
  return true;
}

void AdOverlay::Begin(AdKind kind, std::string placement, float duration) {
  showing_ = true;
  kind_ = kind;
  placement_ = std::move(placement);
  duration_ = duration > 0 ? duration : 0;
  remaining_ = duration_;
}

void AdOverlay::Advance(float seconds) {
  if (!showing_ || seconds <= 0) return;
  // Stops at zero when a frame overshoots.
  remaining_ = remaining_ > seconds ? remaining_ - seconds : 0;
}

}  // namespace engine
