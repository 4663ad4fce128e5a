/*
 * Turns a car's impact into a crash penalty and a physical shove. The flag set by the first hit is
 * kept, so later hits skip the sound and the slow-down and go straight to the push.
 */
#include "game/minigames/rungame/Barrier.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Common.h"
#include "game/minigames/rungame/RunCar.h"

namespace game {

void Barrier::Describe(engine::TypeBuilder<Barrier>& t) {
  t.Field("time", &Barrier::time).Field("IsTrigger", &Barrier::IsTrigger);
}

void Barrier::Awake() { rigi = gameObject()->GetComponent<engine::Rigidbody>(); }

void Barrier::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* hit = collision.gameObject();
  // The collider hit may sit on a child of the car, so the search climbs to its parents.
  RunCar* car = hit ? hit->GetComponentInParent<RunCar>(true) : nullptr;
  if (!car) return;
  // Only the first car to hit a barrier is slowed by it; every hit still pushes it.
  if (!IsTrigger) {
    IsTrigger = true;
    Common::PlaySoundEffect("Common:CarCrash");
    car->Crash(time);
  }
  engine::Rigidbody* body = rigi.Get();
  if (!body) return;
  // Without contact points the push acts at the barrier's own position.
  const engine::Vector3 at = collision.contacts.empty() ? transform()->position() : collision.contacts.front().point;
  body->AddForceAtPosition(car->transform()->forward() * PushForce, at);
  body->AddForceAtPosition(engine::Vector3(0, 1, 0) * PushForce, at);
}

}  // namespace game
