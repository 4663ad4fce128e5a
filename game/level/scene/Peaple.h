#pragma once
// A person of the level: drivers, passengers, trunk people, the court's defendant and officers.
// Its animator's integer "type" is the person's state.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace game {

class Peaple : public engine::Component {
 public:
  ENGINE_COMPONENT(Peaple, void)
  enum class State {
    idle = 0,
    walk = 1,
    run = 2,
    Terrified = 7,
    jijiu_lie = 9,
    jijiu_lie_start = 10,
    victory = 12,
    dance = 13,
    TerrifiedRun = 16,
    MiddleFinger = 18,
    PutDown = 20,
    PutDown2 = 23,
  };
  static void Describe(engine::TypeBuilder<Peaple>& t) {
    t.Field("IsGirl", &Peaple::IsGirl).Field("toushi", &Peaple::toushi);
  }

  // The person the officer deals with now.
  static engine::Handle<Peaple> Driver;

  bool IsGirl = false;
  // The x-ray twin, which copies the person's state.
  engine::Handle<Peaple> toushi;

  // Sets the state unless it is already set; on the twin as well with `CopyToToushi`.
  void SetAction(State state, bool CopyToToushi);
  State GetAction() const { return state_; }
  // The person speaks: the talk sound of the person's sex.
  void TakeEffect();
  // Puts the current driver at the target's world position and angles.
  static void SetTargetPos(engine::Transform* target);

 private:
  State state_ = State::idle;
  bool stateSet_ = false;
};

}  // namespace game
