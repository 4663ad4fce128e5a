/*
 * Lowers a spinning saw by velocity while IsFall is set, returns it with a tween, and carries its
 * rod along. Start records the rest pose and the rod offset that the later moves are measured
 * from, so it has to run while the saw is at rest.
 */
#include "game/minigames/breakcar/BreakGear.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collision.h"
#include "engine/tween/Tweens.h"
#include "game/core/Common.h"
#include "game/minigames/breakcar/BreakItem.h"

namespace game {

void BreakGear::Describe(engine::TypeBuilder<BreakGear>& t) {
  t.Field("pole", &BreakGear::pole).Field("maxFall", &BreakGear::maxFall);
}

void BreakGear::Start() {
  engine::Transform* t = transform();
  if (engine::Transform* p = pole.Get()) poleOff = t->position() - p->position();
  const engine::Vector3 e = t->localEulerAngles();
  // One turn a second about the blade's own axis, for as long as the machine stands.
  engine::Tweens::LocalRotate(t, engine::Vector3(e.x, 360, e.z), 1, engine::RotateMode::FastBeyond360)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Restart);
  rigi = gameObject()->GetComponent<engine::Rigidbody>();
  restPos = t->localPosition();
  restWorldY_ = t->position().y;
}

// Names the return tween apart from the endless spin on the same transform, so Fall can stop one
// by this id and leave the other. Index 12 with generation 3 gives "12:3BreakGear"; the colon
// keeps it distinct from 1 and 23.
std::string BreakGear::RiseId() const { return std::to_string(transform()->Id().index) + ":" + std::to_string(transform()->Id().generation) + "BreakGear"; }

void BreakGear::Update() {
  engine::Transform* t = transform();
  engine::Rigidbody* body = rigi.Get();
  if (IsFall && body) {
    // Measured in world height, unlike restPos: a rest at 5 with maxFall 3 stops the saw at 2. A
    // frame that overshoots is set back to that height.
    const float lowest = restWorldY_ - maxFall;
    if (t->position().y <= lowest) {
      engine::Vector3 p = t->position();
      p.y = lowest;
      t->SetPosition(p);
      body->SetVelocity({0, 0, 0});
    } else {
      body->SetVelocity(engine::Vector3(0, 1, 0) * -FallSpeed);
    }
  }
  // Runs in every frame, so the rod also follows the return tween.
  if (engine::Transform* p = pole.Get()) p->SetPosition(t->position() - poleOff);
}

void BreakGear::Fall() {
  IsFall = true;
  engine::Tweens::Kill(RiseId());
}

void BreakGear::Rise() {
  // Cleared before the tween starts, or Update would keep pushing the saw down against it.
  IsFall = false;
  if (engine::Rigidbody* body = rigi.Get()) body->SetVelocity({0, 0, 0});
  // Back the way it went down, whichever local axis that was.
  engine::Tweens::LocalMove(transform(), restPos, ReturnTime).SetId(RiseId());
}

void BreakGear::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject();
  BreakItem* item = other ? other->GetComponent<BreakItem>() : nullptr;
  if (!item || collision.contacts.empty()) return;
  item->PlayHitSound();
  Common::PlaySoundEffect("Common:Saw2");
  item->OnMeshForce(collision.contacts.front().point);
}

}  // namespace game
