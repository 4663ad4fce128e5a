/*
 * Drives one camera object through static calls that look up the instance Awake stored in Inst.
 * Timed moves run as tweens on the camera's transform, while LateUpdate writes the world position
 * directly as long as a follow target is set. The slider and GoCenter work from a centre pose in
 * local space, which SetCenterLocal records. SetTarget detaches the camera and raises IsGoCenter;
 * CheakGoCenter later attaches it to the role and restores that centre.
 */
#include "game/core/CameraManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Statics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/core/TypeBuilder.h"
#include "game/level/scene/Role.h"

namespace game {

using engine::Tweens;
using engine::Vector3;

engine::Handle<CameraManager> CameraManager::Inst;
bool CameraManager::IsGoCenter = false;
bool CameraManager::IsJustSetHomeTarget = false;
bool CameraManager::StopUpdate = false;
ENGINE_STATIC(CameraManager::Inst);
ENGINE_STATIC(CameraManager::IsGoCenter);
ENGINE_STATIC(CameraManager::IsJustSetHomeTarget);
ENGINE_STATIC(CameraManager::StopUpdate);

void CameraManager::Describe(engine::TypeBuilder<CameraManager>& t) {
  t.Field("RadialCamera", &CameraManager::RadialCamera)
      .Field("centerPos", &CameraManager::centerPos)
      .Field("centerAngles", &CameraManager::centerAngles);
}

void CameraManager::Awake() {
  // The latest instance to awake takes over the static calls.
  Inst = this;
  Maincamera = gameObject()->GetComponent<engine::Camera>();
  // Kept so that Reset can undo SetNear; without a camera the field's default stays.
  if (Maincamera) near = Maincamera->nearClipPlane;
  startPosition_ = transform()->position();
  startAngles_ = transform()->eulerAngles();
}

void CameraManager::KillTweens() { Tweens::Kill(transform()); }

engine::Camera* CameraManager::GetCamera() { return Inst ? Inst->Maincamera.Get() : nullptr; }

Vector3 CameraManager::GetRotation() { return Inst ? Inst->transform()->eulerAngles() : Vector3(0); }

void CameraManager::SetParent(engine::Transform* parent, bool IsPointZero) {
  CameraManager* m = Inst.Get();
  if (!m) return;
  m->transform()->SetParent(parent, true);
  // Clears the local position alone; the rotation is not set to zero here.
  if (IsPointZero) m->transform()->SetLocalPosition({0, 0, 0});
}

// Shared by the SetMoveTarget overloads and SetLocalMoveTarget. It stops earlier tweens first, so
// a new flight replaces the running one, and `local` selects parent space or world space for both
// position and angles.
void CameraManager::Fly(const Vector3& to, const Vector3& angles, float time, bool local, ED_Void finishCall) {
  KillTweens();
  engine::Transform* t = transform();
  if (time == 0) {
    if (local) {
      t->SetLocalPosition(to);
      t->SetLocalEulerAngles(angles);
    } else {
      t->SetPosition(to);
      t->SetEulerAngles(angles);
    }
    // With zero time the callback runs before this call returns, so a caller must have its own
    // state ready beforehand.
    if (finishCall) finishCall.Invoke();
    return;
  }
  auto move = local ? Tweens::LocalMove(t, to, time) : Tweens::Move(t, to, time);
  move.SetEase(engine::Ease::Linear).SetId(t);
  // The callback hangs on the move alone; the turn has the same duration and needs no second one.
  if (finishCall) move.OnComplete([finishCall] { finishCall.Invoke(); });
  auto turn = local ? Tweens::LocalRotate(t, angles, time, engine::RotateMode::Fast)
                    : Tweens::Rotate(t, angles, time, engine::RotateMode::Fast);
  turn.SetEase(engine::Ease::Linear).SetId(t);
}

void CameraManager::SetMoveTarget(engine::Transform* target, float time, ED_Void finishCall) {
  CameraManager* m = Inst.Get();
  if (!m || !target) return;
  m->Fly(target->position(), target->eulerAngles(), time, false, std::move(finishCall));
}

void CameraManager::SetLocalMoveTarget(engine::Transform* target, float time, ED_Void finishCall) {
  CameraManager* m = Inst.Get();
  if (!m || !target) return;
  m->Fly(target->localPosition(), target->localEulerAngles(), time, true, std::move(finishCall));
}

void CameraManager::SetMoveTarget(const Vector3& point, const Vector3& eulerAngles, float time, ED_Void finishCall) {
  if (CameraManager* m = Inst.Get()) m->Fly(point, eulerAngles, time, false, std::move(finishCall));
}

void CameraManager::SetTarget(engine::Transform* target, float time, ED_Void finish) {
  SetParent(nullptr, false);
  // The mark is raised even when the target is null; in that case no flight starts and `finish` is
  // not called.
  IsGoCenter = true;
  if (target) SetMoveTarget(target, time, std::move(finish));
}

void CameraManager::SetPointRotationZero() {
  CameraManager* m = Inst.Get();
  if (!m) return;
  m->KillTweens();
  engine::Transform* t = m->transform();
  // Zero is meant in local space, so the camera settles on its parent's origin and orientation.
  Tweens::LocalMove(t, {0, 0, 0}, 0.25f).SetId(t);
  Tweens::LocalRotate(t, {0, 0, 0}, 0.25f, engine::RotateMode::Fast).SetId(t);
}

void CameraManager::SetCenterLocal() {
  CameraManager* m = Inst.Get();
  if (!m) return;
  // These values are relative to the current parent, so they reproduce the same view only under a
  // parent with the same pose.
  m->centerPos = m->transform()->localPosition();
  m->centerAngles = m->transform()->localEulerAngles();
}

void CameraManager::GoCenter() {
  CameraManager* m = Inst.Get();
  if (!m) return;
  m->transform()->SetLocalPosition(m->centerPos);
  m->transform()->SetLocalEulerAngles(m->centerAngles);
}

void CameraManager::CheakGoCenter() {
  CameraManager* m = Inst.Get();
  if (!m || !IsGoCenter) return;
  // Without the officer there is no centre to return to; the mark stays for when he exists.
  Role* role = Role::Inst.Get();
  if (!role) return;
  IsGoCenter = false;
  // Attaching comes before GoCenter because the centre pose is local and has to be applied
  // relative to the role.
  m->transform()->SetParent(role->transform(), true);
  GoCenter();
}

void CameraManager::MoveSlider(engine::Transform* target, float per, bool IsLeft) {
  CameraManager* m = Inst.Get();
  if (!m || !target) return;
  const float p = std::clamp(per, 0.0f, 1.0f);
  const Vector3 tp = target->localPosition();
  const Vector3 ta = target->localEulerAngles();
  // Each angle turns the short way: the centre is read back from a finished move, so a view
  // meant to look straight on can come back as 359.6, and a plain blend toward 0 would swing
  // the camera round through the houses behind the officer halfway along the car.
  const auto turn = [](const Vector3& from, const Vector3& to, float k) {
    Vector3 out;
    for (int i = 0; i < 3; ++i) {
      // The remainder lies between -180 and 180. From 350 to 10 the raw difference is -340 and d
      // becomes 20, so halfway gives 360, the same heading as 0.
      const float d = std::remainder(to[i] - from[i], 360.0f);
      out[i] = from[i] + d * k;
    }
    return out;
  };
  // The flag decides which end is 0. With the centre at x = 0, the target at x = 4 and per = 0.25,
  // the left case starts at the target and gives 3, while the other starts at the centre and gives
  // 1.
  if (IsLeft) {
    m->transform()->SetLocalPosition(tp + (m->centerPos - tp) * p);
    m->transform()->SetLocalEulerAngles(turn(ta, m->centerAngles, p));
  } else {
    m->transform()->SetLocalPosition(m->centerPos + (tp - m->centerPos) * p);
    m->transform()->SetLocalEulerAngles(turn(m->centerAngles, ta, p));
  }
}

void CameraManager::OnlyMove(const Vector3& to, float time, float delayTime, bool IsKill) {
  CameraManager* m = Inst.Get();
  if (!m) return;
  // With IsKill false, tweens already running on the transform continue beside the new one, which
  // allows a move and a turn to overlap.
  if (IsKill) m->KillTweens();
  Tweens::Move(m->transform(), to, time).SetDelay(delayTime).SetEase(engine::Ease::Linear);
}

void CameraManager::OnlyRotation(const Vector3& rotaion, float time, float delayTime, bool IsKill) {
  CameraManager* m = Inst.Get();
  if (!m) return;
  if (IsKill) m->KillTweens();
  Tweens::Rotate(m->transform(), rotaion, time, engine::RotateMode::Fast).SetDelay(delayTime).SetEase(engine::Ease::Linear);
}

void CameraManager::RecordLocalLocation() {
  CameraManager* m = Inst.Get();
  if (!m) return;
  // Both halves are stored in local space, and ResetLocalLocation writes them back the same way,
  // so the parent matters between the two calls.
  m->SetLocalRotation();
  m->SetLocalPostion();
}

void CameraManager::ResetLocalLocation(float time, ED_Void finish) {
  CameraManager* m = Inst.Get();
  if (!m) return;
  engine::Transform* t = m->transform();
  if (time == 0) {
    t->SetLocalPosition(m->position);
    t->SetLocalEulerAngles(m->rotation);
    if (finish) finish.Invoke();
    return;
  }
  auto move = Tweens::LocalMove(t, m->position, time).SetEase(engine::Ease::Linear);
  if (finish) move.OnComplete([finish] { finish.Invoke(); });
  Tweens::LocalRotate(t, m->rotation, time, engine::RotateMode::Fast).SetEase(engine::Ease::Linear);
}

void CameraManager::SetRunGameTarget(engine::Transform* tran) {
  CameraManager* m = Inst.Get();
  // Setting the current target again returns here and keeps the offset already measured.
  if (!m || m->RunGameTarget.Get() == tran) return;
  m->RunGameTarget = tran;
  if (!tran) return;
  // With the target at z = 10 and the camera at z = 4, DisZ is 6; when the target reaches 15,
  // LateUpdate puts the camera at z = 9. The x and y saved in pos stay fixed.
  m->DisZ = tran->position().z - m->transform()->position().z;
  m->pos = m->transform()->position();
}

void CameraManager::ClearRunGameTarget() {
  if (CameraManager* m = Inst.Get()) m->RunGameTarget = nullptr;
}

void CameraManager::SetHomeTarget(engine::Transform* tran) {
  CameraManager* m = Inst.Get();
  if (!m || m->HomeTarget.Get() == tran) return;
  m->HomeTarget = tran;
  // One-shot mark from JustSetHomeTarget: the target changes, but HomeDir and the field of view
  // stay as they were. A call with the unchanged target returns earlier and leaves the mark
  // raised.
  if (IsJustSetHomeTarget) {
    IsJustSetHomeTarget = false;
    return;
  }
  if (!tran) return;
  const Vector3 c = m->transform()->position();
  const Vector3 p = tran->position();
  // The z offset is dropped, so the follow places the camera at the target's own z. A camera at
  // (3, 5, -2) and a target at (1, 1, 10) give (2, 4, 0), and the camera goes to (3, 5, 10).
  m->HomeDir = {c.x - p.x, c.y - p.y, 0};
  if (engine::Camera* cam = m->Maincamera.Get()) {
    m->FOV = cam->fieldOfView;
    m->homeFovSaved_ = true;
    cam->fieldOfView = 80;
  }
}

void CameraManager::ClearHomeTarget() {
  CameraManager* m = Inst.Get();
  if (!m) return;
  m->HomeTarget = nullptr;
  // With no earlier home follow there is no saved field of view to go back to.
  if (!m->homeFovSaved_) return;
  // Lowered so that a second clear does not write the saved value again.
  m->homeFovSaved_ = false;
  if (engine::Camera* cam = m->Maincamera.Get()) cam->fieldOfView = m->FOV;
}

void CameraManager::SetNear(float value) {
  if (engine::Camera* cam = GetCamera()) cam->nearClipPlane = value;
}

void CameraManager::GunRecoil(ED_Void finishCall) {
  CameraManager* m = Inst.Get();
  if (!m) return;
  engine::Transform* t = m->transform();
  const float y = t->position().y;
  // The callback runs later, when the transform may be gone, so it holds a handle and checks it.
  // If the transform is gone, the return move and `finishCall` are both skipped.
  engine::Handle<engine::Transform> ht(t);
  Tweens::MoveY(t, y + 0.2f, 0.1f).OnComplete([ht, y, finishCall] {
    engine::Transform* tt = ht.Get();
    if (!tt) return;
    // Returns to the height read before the kick, not to an offset from the current one.
    Tweens::MoveY(tt, y, 0.1f).OnComplete([finishCall] {
      if (finishCall) finishCall.Invoke();
    });
  });
}

void CameraManager::OpenRadialCamera() {
  if (CameraManager* m = Inst.Get())
    if (engine::GameObject* r = m->RadialCamera.Get()) r->SetActive(true);
}

void CameraManager::Reset() {
  IsGoCenter = false;
  CameraManager* m = Inst.Get();
  if (!m) return;
  m->transform()->SetParent(nullptr, true);
  // Every level starts from the pose the camera had when the game began: a scripted day leaves
  // it wherever its last shot ended, and the next map expects the pose a fresh start gives.
  m->KillTweens();
  // The tweens have to be stopped before the pose is written, or a flight still running would
  // carry the camera away again.
  m->transform()->SetPosition(m->startPosition_);
  m->transform()->SetEulerAngles(m->startAngles_);
  m->RunGameTarget = nullptr;
  if (engine::Camera* cam = m->Maincamera.Get()) cam->nearClipPlane = m->near;
  StopUpdate = false;
}

void CameraManager::LateUpdate() {
  if (StopUpdate) return;
  // The run target takes precedence: while it exists, the home target is ignored.
  if (engine::Transform* run = RunGameTarget.Get()) {
    pos.z = run->position().z - DisZ;
    transform()->SetPosition(pos);
    return;
  }
  if (engine::Transform* home = HomeTarget.Get()) transform()->SetPosition(home->position() + HomeDir);
}

}  // namespace game
