/*
 * Stores the flag, then notifies the listener, even when nothing changed.
 */
#include "engine/sdk/CrossPromoWidget.h"

namespace engine {

void CrossPromoWidget::SetActive(bool active) {
  active_ = active;
  if (listener_) listener_(active);
}

}  // namespace engine
