#include "game/core/DelayHide.h"

#include "engine/core/GameObject.h"

namespace game {

void DelayHide::OnEnable() { StartRoutine(HideLater()); }

engine::Routine DelayHide::HideLater() {
  co_await engine::Wait(time);
  gameObject()->SetActive(false);
}

}  // namespace game
