#include "game/level/scene/Peaple.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Common.h"

namespace game {

engine::Handle<Peaple> Peaple::Driver;

void Peaple::SetAction(State state, bool CopyToToushi) {
  if (stateSet_ && state_ == state) return;
  state_ = state;
  stateSet_ = true;
  if (auto* animator = gameObject()->GetComponent<engine::Animator>())
    animator->SetInteger("type", static_cast<int>(state));
  if (CopyToToushi)
    if (Peaple* twin = toushi.Get(); twin && twin != this) twin->SetAction(state, false);
}

void Peaple::TakeEffect() { Common::PlaySoundEffect(IsGirl ? "Common:WomenTalk" : "Common:ManTalk"); }

void Peaple::SetTargetPos(engine::Transform* target) {
  Peaple* driver = Driver.Get();
  if (!driver || !target) return;
  driver->transform()->SetPosition(target->position());
  driver->transform()->SetEulerAngles(target->eulerAngles());
}

}  // namespace game
