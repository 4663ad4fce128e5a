#pragma once
// The officer avatar.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/ED_Void.h"

namespace engine {
class Transform;
}

namespace game {

class Role : public engine::Component {
 public:
  ENGINE_COMPONENT(Role, void)
  enum class State { idle = 0, jijiu = 4, jijiu_start = 5, dance = 6, shoot_ScanCar = 10, idlePose = 11, Victory = 12, SkinShow = 13 };
  static void Describe(engine::TypeBuilder<Role>& t) { t.Field("IsGirl", &Role::IsGirl); }

  static engine::Handle<Role> Inst;

  bool IsGirl = true;

  // Sets the animator's state unless it is already current.
  void SetAction(State state);
  State GetAction() const { return state_; }
  // Takes the officer to the target's pose in `time` seconds after `delay` (at once, without the
  // callback, for time 0); the officer idles on arrival.
  static void MoveTarget(engine::Transform* target, State action, float time, float delay, ED_Void finishCallBack);
  // The officer speaks.
  static void TakeEffect();

 protected:
  void Awake() override { Inst = this; }

 private:
  State state_ = State::idle;
  bool stateSet_ = false;
};

}  // namespace game
