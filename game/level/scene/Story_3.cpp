/*
 * Runs the ambush as a chain in which each step schedules the next: Play, Trap, Explode, Smoke,
 * then the winning result. The delays therefore add up: nominally the trap springs at 2.5 s, the
 * blast comes at 3.75 s, the smoke at 6.25 s and the result at 7.25 s. A missing prop is skipped
 * without breaking the chain, but Play needs a car to start it.
 */
#include "game/level/scene/Story_3.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/CameraManager.h"
#include "game/core/Common.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/level/scene/Car.h"

namespace game {

void Story_3::Describe(engine::TypeBuilder<Story_3>& t) {
  t.Field("car1", &Story_3::car1)
      .Field("car2", &Story_3::car2)
      .Field("car3", &Story_3::car3)
      .Field("pos1", &Story_3::pos1)
      .Field("pos2", &Story_3::pos2)
      .Field("pos3", &Story_3::pos3)
      .Field("smoke1", &Story_3::smoke1)
      .Field("smoke2", &Story_3::smoke2)
      .Field("smoke3", &Story_3::smoke3)
      .Field("smoke4", &Story_3::smoke4)
      .Field("carBreak", &Story_3::carBreak)
      .Field("cameraPos1", &Story_3::cameraPos1)
      .Field("ManCarPos", &Story_3::ManCarPos)
      .Field("boom", &Story_3::boom)
      .Field("cameraMoveTime", &Story_3::cameraMoveTime)
      .Field("cameraRationTime", &Story_3::cameraRationTime);
}

void Story_3::Play(Car* car) {
  if (engine::Transform* cam = cameraPos1.Get()) {
    CameraManager::OnlyMove(cam->position(), cameraMoveTime, kStartDelay, true);
    CameraManager::OnlyRotation(cam->eulerAngles(), cameraRationTime, kStartDelay, false);
  }
  if (!car) return;
  // Held as a handle because the car may be gone when a later step runs; those steps accept null.
  engine::Handle<Car> c(car);
  car->MoveTarget(ManCarPos.Get(), kCarMoveTime, kStartDelay, false, Guard([this, c] { Trap(c.Get()); }));
}

void Story_3::Trap(Car* car) {
  Common::PlaySoundEffect("Common:PoliceCar");
  const engine::Handle<engine::Transform>* cars[] = {&car1, &car2, &car3};
  const engine::Handle<engine::Transform>* stops[] = {&pos1, &pos2, &pos3};
  // Car and stop are paired by index, and a pair lacking either is skipped. The dash takes 0.25 s,
  // well within the 1.25 s before the blast.
  for (int i = 0; i < 3; ++i)
    if (engine::Transform* police = cars[i]->Get())
      if (engine::Transform* stop = stops[i]->Get()) engine::Tweens::Move(police, stop->position(), carMoveTime);
  engine::Handle<Car> c(car);
  DelayDoSomeThing::DoThing(kBoomDelay, Guard([this, c] { Explode(c.Get()); }), engine::Handle<engine::Object>(this));
}

void Story_3::Explode(Car* car) {
  Common::StopSoundEffect("Common:PoliceCar");
  if (engine::Transform* b = boom.Get()) b->gameObject()->SetActive(true);
  if (engine::Transform* wreck = carBreak.Get()) {
    // The wreck takes the place of the car, which is hidden just below.
    if (car) wreck->SetPosition(car->transform()->position());
    wreck->gameObject()->SetActive(true);
  }
  if (car) car->gameObject()->SetActive(false);
  BoomCar(carBreak.Get());
  BoomCar(car1.Get());
  BoomCar(car2.Get());
  BoomCar(car3.Get());
  DelayDoSomeThing::DoThing(kSmokeDelay, Guard([this] { Smoke(); }), engine::Handle<engine::Object>(this));
}

void Story_3::Smoke() {
  const std::pair<engine::Transform*, engine::Transform*> puffs[] = {
      {smoke1.Get(), carBreak.Get()}, {smoke2.Get(), car1.Get()}, {smoke3.Get(), car2.Get()}, {smoke4.Get(), car3.Get()}};
  for (auto [smoke, over] : puffs) {
    if (!smoke) continue;
    // Positions are read now, not at the blast, so the smoke rises where the thrown vehicles have
    // ended up. The numbering is shifted: smoke1 belongs to the wreck, smoke2 to car1.
    if (over) smoke->SetPosition(over->position());
    smoke->gameObject()->SetActive(true);
  }
  DelayDoSomeThing::ShowGameResult(true, kResultDelay);
}

void Story_3::BoomCar(engine::Transform* car) {
  if (!car) return;
  engine::GameObject* go = car->gameObject();
  auto* body = go->GetComponent<engine::Rigidbody>();
  // A body is added only where the vehicle has none. The collider is switched on before the push
  // so that the thrown vehicle can hit things.
  if (!body) body = go->AddComponent<engine::Rigidbody>();
  if (auto* box = go->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
  body->AddExplosionForce(kBoomForce, car->position(), kBoomRadius);
}

}  // namespace game
