/*
 * Starts a wait on each enable and then deactivates the whole object, not just this component.
 */
#include "game/core/DelayHide.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void DelayHide::Describe(engine::TypeBuilder<DelayHide>& t) {
  t.Field("time", &DelayHide::time);
}

void DelayHide::OnEnable() { StartRoutine(HideLater()); }

engine::Routine DelayHide::HideLater() {
  co_await engine::Wait(time);
  gameObject()->SetActive(false);
}

}  // namespace game
