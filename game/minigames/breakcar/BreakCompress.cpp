/*
 * Drives a plate into the car by setting its velocity each frame between StartCompress and
 * EndCompress, and dents the parts it hits.
 */
#include "game/minigames/breakcar/BreakCompress.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collision.h"
#include "engine/tween/Tweens.h"
#include "game/core/Common.h"
#include "game/minigames/breakcar/BreakItem.h"

namespace game {

void BreakCompress::Describe(engine::TypeBuilder<BreakCompress>& t) {
  t.Field("IsLeft", &BreakCompress::IsLeft);
}

void BreakCompress::Start() {
  rigi = gameObject()->GetComponent<engine::Rigidbody>();
  X = transform()->localPosition().x;
}

void BreakCompress::StartCompress() {
  // A return tween still running would pull the plate back while Update drives it forward.
  engine::Tweens::Kill(transform());
  lastX = transform()->localPosition().x;
  pos = transform()->localPosition();
  IsCompress = true;
}

void BreakCompress::EndCompress() {
  // Cleared first, so Update no longer sets a velocity against the return tween.
  IsCompress = false;
  if (engine::Rigidbody* body = rigi.Get()) body->SetVelocity({0, 0, 0});
  engine::Tweens::LocalMoveX(transform(), X, ReturnTime).SetId(transform());
}

void BreakCompress::Update() {
  if (!IsCompress) return;
  engine::Transform* t = transform();
  engine::Rigidbody* body = rigi.Get();
  // A part pushing back never wins ground from the plate.
  if (t->localPosition().x < lastX) t->SetLocalPosition({lastX, pos.y, pos.z});
  if (t->localPosition().x > StopX) {
    t->SetLocalPosition({StopX, pos.y, pos.z});
    if (body) body->SetVelocity({0, 0, 0});
  } else if (body) {
    body->SetVelocity(t->right() * Speed);
  }
  lastX = t->localPosition().x;
}

void BreakCompress::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject();
  BreakItem* item = other ? other->GetComponent<BreakItem>() : nullptr;
  // The dent needs a contact point, and front() on an empty list is undefined.
  if (!item || collision.contacts.empty()) return;
  item->PlayHitSound();
  item->OnMeshComPress(collision.contacts.front().point, IsLeft);
}

}  // namespace game
