/*
 * Gathers close callbacks while the page is open and hands them over as one batch on Close.
 */
#include "engine/sdk/PrivacyPage.h"

namespace engine {

void PrivacyPage::Open(std::function<void()> onClosed) {
  open_ = true;
  if (onClosed) completions_.push_back(std::move(onClosed));
}

bool PrivacyPage::Close() {
  if (!open_) return false;
  open_ = false;
  // State is reset before the listener runs, so reopening from inside it starts a new batch.
  auto completions = std::move(completions_);
  completions_.clear();
  if (listener_) listener_(std::move(completions));
  return true;
}

}  // namespace engine
