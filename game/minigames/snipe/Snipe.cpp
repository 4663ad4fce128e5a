/*
 * Animates the rifle and the bullet and drives the camera along with them. Show raises the rifle,
 * triggers the reload and moves it to the shooting pose; Sighting and UnSighting scale it down and
 * back around the scope view; Shoot swaps it for the bullet, and BulletArrived passes the hit on
 * to Map. The static calls go through Inst, set in Awake, and do nothing without it. Show comes
 * first, since it records the camera view that later resets return to.
 */
#include "game/minigames/snipe/Snipe.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/core/CameraManager.h"
#include "game/core/Common.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/level/scene/Map.h"
#include "game/minigames/snipe/Snipe_Roadblock.h"

namespace game {

using engine::Tweens;
using engine::Vector3;

ENGINE_STATIC(Snipe::Inst);

namespace {
// One id for both scale directions, so ScaleGun can stop the running tween before starting the
// opposite one on the same rifle.
constexpr const char* kSightingId = "Sighting";
}

void Snipe::Describe(engine::TypeBuilder<Snipe>& t) {
  t.Field("shootPos", &Snipe::shootPos)
      .Field("showGunPos", &Snipe::showGunPos)
      .Field("shootCameraPos", &Snipe::shootCameraPos)
      .Field("bullet", &Snipe::bullet)
      .Field("shoot", &Snipe::shoot)
      .Field("gunAnimator", &Snipe::gunAnimator);
}

void Snipe::Awake() {
  Inst = this;
  // Taken before any sighting shrinks the rifle; UnSighting scales back to this value.
  if (engine::Transform* gun = Gun()) normalScal = gun->localScale();
  gameObject()->SetActive(false);
}

engine::Transform* Snipe::Gun() const {
  engine::Animator* a = gunAnimator.Get();
  return a ? a->transform() : nullptr;
}

// Both tweens last ShowTime, so the end of the turn stands for the end of the whole move. With the
// rifle or pose missing, finish is not called.
void Snipe::MoveGun(engine::Transform* pose, ED_Void finish) {
  engine::Transform* gun = Gun();
  if (!gun || !pose) {
    engine::Log::Error("Snipe: ", gameObject()->name(), " needs its rifle (gunAnimator) and its poses");
    return;
  }
  Tweens::Move(gun, pose->position(), ShowTime).SetUnscaled();
  auto turn = Tweens::Rotate(gun, pose->eulerAngles(), ShowTime, engine::RotateMode::Fast).SetUnscaled();
  if (finish) turn.OnComplete(Guard([finish] { finish.Invoke(); }));
}

void Snipe::Show() {
  Snipe* s = Inst.Get();
  if (!s) return;
  CameraManager::SetNear(CameraNear);
  // Every way back from the scope returns to the view the rifle came up in.
  CameraManager::RecordLocalLocation();
  s->gameObject()->SetActive(true);
  s->MoveGun(s->showGunPos.Get(), [s] {
    if (engine::Animator* a = s->gunAnimator.Get()) a->SetTrigger("t_reloading");
    DelayDoSomeThing::DoThing(
        ReloadTime, s->Guard([s] { s->MoveGun(s->shootPos.Get(), nullptr); }), engine::Handle<engine::Object>(s));
  });
}

void Snipe::ScaleGun(const Vector3& scale, ED_Void finish) {
  Tweens::Kill(std::string(kSightingId));
  engine::Transform* gun = Gun();
  // Unlike in MoveGun, finish still runs without a rifle, so SnipeUI can go on to open the scope
  // or take input again.
  if (!gun) {
    if (finish) finish.Invoke();
    return;
  }
  auto t = Tweens::Scale(gun, scale, SightingTime).SetId(std::string(kSightingId));
  if (finish) t.OnComplete(Guard([finish] { finish.Invoke(); }));
}

void Snipe::Sighting(ED_Void finish) {
  Snipe* s = Inst.Get();
  if (!s) return;
  s->ScaleGun(Vector3(SightingScale), [s, finish] {
    CameraManager::SetMoveTarget(s->shootCameraPos.Get(), 0);
    if (finish) finish.Invoke();
  });
}

void Snipe::UnSighting(ED_Void finish) {
  if (Snipe* s = Inst.Get()) s->ScaleGun(s->normalScal, std::move(finish));
}

void Snipe::Shoot(const Vector3& point) {
  Snipe* s = Inst.Get();
  if (!s) return;
  if (engine::Transform* gun = s->Gun()) gun->gameObject()->SetActive(false);
  engine::Transform* b = s->bullet.Get();
  if (!b) {
    engine::Log::Error("Snipe: ", s->gameObject()->name(), " has no bullet; the hit lands at once");
    s->BulletArrived();
    return;
  }
  // Placed at the muzzle before the camera is attached, otherwise the jump would carry the camera
  // along.
  if (engine::Transform* muzzle = s->shoot.Get()) b->SetPosition(muzzle->position());
  b->gameObject()->SetActive(true);
  // The camera rides the bullet, keeping its world pose, and settles into the bullet's view.
  CameraManager::SetParent(b, false);
  if (engine::Transform* ride = b->Find("cameraPos")) CameraManager::SetLocalMoveTarget(ride, CameraToBulletTime);
  Snipe_Roadblock::Fall();
  Tweens::Move(b, point, BulletTime).OnComplete(s->Guard([s] { s->BulletArrived(); }));
  // Timeline from the shot: the camera reaches the bullet's view at 1 s, lets go at 1.5 s and is
  // at shootCameraPos by 2 s, and the bullet lands at 2.5 s. The camera must be off by then,
  // because BulletArrived deactivates the bullet it was parented to.
  DelayDoSomeThing::DoThing(
      CameraOffBulletDelay,
      s->Guard([s] {
        CameraManager::SetParent(nullptr, false);
        CameraManager::SetMoveTarget(s->shootCameraPos.Get(), CameraOffBulletTime);
      }),
      engine::Handle<engine::Object>(s));
}

void Snipe::BulletArrived() {
  Common::PlaySoundEffect("Common:ShootHit");
  if (engine::Transform* b = bullet.Get()) b->gameObject()->SetActive(false);
  if (engine::Transform* gun = Gun()) gun->gameObject()->SetActive(false);
  Map::SnipeCar();
}

}  // namespace game
