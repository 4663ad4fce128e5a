/*
 * Plays the colleague's part in the promotion ceremony: he walks to a target, salutes, and walks
 * back to be hidden again. SetTarget starts the chain, whose walk ends in the salute, and a delay
 * then leads to SaluteFinish. That hands control back to Map while he is still walking home. The
 * pose recorded in Awake is both the start and the end of the walk.
 */
#include "game/level/scene/ManPolice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tweens.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Common.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/EffectManager.h"
#include "game/level/scene/Map.h"
#include "game/level/scene/Peaple.h"
#include "game/level/scene/Role.h"

namespace game {

using engine::Tweens;

engine::Handle<ManPolice> ManPolice::Inst;
ENGINE_STATIC(ManPolice::Inst);

void ManPolice::Describe(engine::TypeBuilder<ManPolice>& t) {
  t.Field("peaple", &ManPolice::peaple).Method("SaluteFinish", &ManPolice::SaluteFinish);
}

void ManPolice::Awake() {
  // The pose is read before anything moves him, since SetTarget and SaluteFinish both rely on it.
  rotation = transform()->eulerAngles();
  position = transform()->position();
  Inst = this;
  if (!peaple) peaple = gameObject()->GetComponent<Peaple>();
  gameObject()->SetActive(false);
}

void ManPolice::SetTarget(engine::Transform* target, float time) {
  ManPolice* m = Inst.Get();
  if (!m || !target) return;
  engine::Transform* t = m->transform();
  // Each ceremony starts from the recorded pose, wherever an earlier walk left him.
  t->SetEulerAngles(m->rotation);
  t->SetPosition(m->position);
  m->gameObject()->SetActive(true);
  Tweens::Kill(t);
  if (Peaple* p = m->peaple.Get()) p->SetAction(Peaple::walk, true);
  Tweens::Move(t, target->position(), time).SetEase(engine::Ease::Linear).OnComplete(m->Guard([m] {
    Common::PlaySoundEffect("Common:cheer");
    EffectManager::ShowRoleGrowLahua();
    if (Peaple* p = m->peaple.Get()) p->SetAction(Peaple::Salute, true);
    Role::SetTheAction(Role::Salute);
    DelayDoSomeThing::DoThing(kSaluteTime, m->Guard([m] { m->SaluteFinish(); }));
  }));
  Tweens::Rotate(t, target->eulerAngles(), kTurnTime, engine::RotateMode::Fast).SetEase(engine::Ease::Linear);
}

void ManPolice::SaluteFinish() {
  Map::RoleSaluteFinish();
  engine::Transform* t = transform();
  if (Peaple* p = peaple.Get()) p->SetAction(Peaple::walk, true);
  if (Role* r = Role::Inst.Get())
    Tweens::Rotate(t, r->transform()->eulerAngles(), kTurnTime, engine::RotateMode::Fast).SetEase(engine::Ease::Linear);
  // The callback holds a handle to the object and tests it, so an object destroyed during the walk
  // is not touched.
  engine::Handle<engine::GameObject> go(gameObject());
  Tweens::Move(t, position, kWalkBackTime).SetEase(engine::Ease::Linear).OnComplete([go] {
    if (engine::GameObject* g = go.Get()) g->SetActive(false);
  });
}

}  // namespace game
