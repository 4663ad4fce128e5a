/*
 * Sends the chosen state to the animator as the integer "type", once per change.
 */
#include "game/level/scene/Woman.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void Woman::Describe(engine::TypeBuilder<Woman>& t) {
  t.Field("StartState", &Woman::StartState);
}

void Woman::Awake() {
  animator = gameObject()->GetComponent<engine::Animator>();
  SetAction(StartState);
}

void Woman::SetAction(State _state) {
  // `nowState` begins as idle, so a StartState of idle sends nothing to the animator.
  if (_state == nowState) return;
  nowState = _state;
  if (engine::Animator* a = animator.Get()) a->SetInteger("type", static_cast<int>(_state));
}

}  // namespace game
