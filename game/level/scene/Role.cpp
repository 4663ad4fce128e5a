#include "game/level/scene/Role.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/Common.h"

namespace game {

engine::Handle<Role> Role::Inst;

void Role::SetAction(State state) {
  if (stateSet_ && state_ == state) return;
  state_ = state;
  stateSet_ = true;
  if (auto* animator = gameObject()->GetComponent<engine::Animator>())
    animator->SetInteger("type", static_cast<int>(state));
}

void Role::MoveTarget(engine::Transform* target, State action, float time, float delay, ED_Void finishCallBack) {
  Role* role = Inst.Get();
  if (!role || !target) return;
  engine::Transform* t = role->transform();
  engine::Tweens::Kill(t);
  role->SetAction(action);
  if (time <= 0) {
    t->SetPosition(target->position());
    t->SetRotation(target->rotation());
    return;
  }
  engine::Handle<Role> self(role);
  engine::Tweens::Move(t, target->position(), time).SetDelay(delay).SetEase(engine::Ease::Linear).OnComplete([self, finishCallBack] {
    if (Role* r = self.Get()) r->SetAction(State::idle);
    if (finishCallBack) finishCallBack.Invoke();
  });
  engine::Tweens::RotateQuaternion(t, target->rotation(), time).SetDelay(delay).SetEase(engine::Ease::Linear);
}

void Role::TakeEffect() {
  if (Role* role = Inst.Get()) Common::PlaySoundEffect(role->IsGirl ? "Common:WomenTalk" : "Common:ManTalk");
}

}  // namespace game
