/*
 * Replaces the car's drive with an animated walk or run. MoveTarget seats the rider, sets the
 * animator's "type" and reuses DriveTo from Car, without wheels or engine sounds.
 */
#include "game/level/scene/Car_Boar.h"

#include "engine/core/TypeBuilder.h"
#include "game/level/scene/Map.h"
#include "game/level/scene/Peaple.h"

namespace game {

void Car_Boar::Describe(engine::TypeBuilder<Car_Boar>& t) {
  t.Field("animator", &Car_Boar::animator);
}

void Car_Boar::SetBoar(State state) {
  if (engine::Animator* a = animator.Get()) a->SetInteger("type", static_cast<int>(state));
}

void Car_Boar::MoveTarget(engine::Transform* target, float time, float delay, bool IsGoAway, ED_Void finishCall) {
  if (!target) return;
  SeatDriver(Peaple::qizhu);
  SetBoar(IsGoAway ? run : walk);
  DriveTo(target, time, delay, [rest = Guard([this] { SetBoar(idle); }), finishCall] {
    // Idle is set before finishCall, so a move started there keeps its own walk or run animation.
    rest();
    if (finishCall) finishCall.Invoke();
  });
}

void Car_Boar::DriverJiazhaoAction() {
  if (Peaple* d = driver.Get()) d->SetAction(Peaple::qizhu_geijiazhao, true);
}

void Car_Boar::OutCarSomeThing() {
  // The rider stays at the checkpoint when the boar is led away.
  Peaple* d = driver.Get();
  Map* map = Map::Inst.Get();
  if (d && map) d->transform()->SetParent(map->transform(), true);
}

}  // namespace game
