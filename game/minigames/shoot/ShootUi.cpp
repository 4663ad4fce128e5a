#include "game/minigames/shoot/ShootUi.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/core/Common.h"
#include "game/level/scene/Role.h"
#include "game/level/ui/LevelUI.h"

namespace game {

ShootUi* ShootUi::Create() { return ScreenBase::Create(); }

void ShootUi::Start() {
  LevelUI::SetCarTargetVisible(false);
  Common::PlaySoundEffect(GunSound);
  if (engine::GameObject* cam = engine::GameObject::Find("UICamera")) uiCamera = cam->GetComponent<engine::Camera>();
  layerMask = engine::Layers::GetMask(TargetLayer);
  // The crosshair moves and stops at the edges in canvas units, so it starts at the canvas's own
  // centre: half the window in pixels is elsewhere on any window that is not the canvas's size.
  if (engine::GameObject* canvas = engine::GameObject::Find("Canvas")) {
    if (auto* r = dynamic_cast<RectTransform*>(canvas->transform())) {
      right = r->rect().width;
      top = r->rect().height;
    }
    if (Canvas* c = canvas->GetComponent<Canvas>(); c && c->scaleFactor() > 0) pixelsPerUnit = c->scaleFactor();
  }
  if (RectTransform* ring = vqzhunxin_RectTransform()) width = ring->rect().width / 2;
  pos = {right / 2, top / 2};
  if (RectTransform* p = vqzhunxinProgress_RectTransform()) p->SetAnchoredPosition(pos);
  SetProgress();
}

// ---- each frame: the finger, then what lies under the crosshair ---------------------------------

void ShootUi::Update() {
  if (!IsCheak) return;
  if (engine::Input::GetMouseButtonDown(0)) Press();
  if (IsMouseDown) Drag();
  if (engine::Input::GetMouseButtonUp(0)) Release();
  TestTarget();
}

void ShootUi::Press() {
  if (engine::GameObject* h = vqhelp(); h && h->activeSelf()) h->SetActive(false);
  IsMouseDown = true;
  mouseDown = engine::Input::mousePosition();
}

// The crosshair follows the finger's motion, not its place: the finger never covers what it aims
// at. The motion is turned into canvas units, so the sight keeps pace with the finger on a window
// of any size.
void ShootUi::Drag() {
  mouseMove = engine::Input::mousePosition();
  pos += (mouseMove - mouseDown) / pixelsPerUnit;
  Keep();
  if (RectTransform* p = vqzhunxinProgress_RectTransform()) p->SetAnchoredPosition(pos);
  mouseDown = mouseMove;
}

// The crosshair's centre stays half its width inside every edge of the canvas.
void ShootUi::Keep() {
  if (pos.x - width < left)
    pos.x = left + width;
  else if (pos.x + width > right)
    pos.x = right - width;
  if (pos.y + width > top)
    pos.y = top - width;
  else if (pos.y - width < bottom)
    pos.y = bottom + width;
}

void ShootUi::Release() {
  IsMouseDown = false;
  ResetProgress();
}

void ShootUi::ResetProgress() {
  NowProgressTime = 0;
  progressPer = 0;
  SetProgress();
}

void ShootUi::TestTarget() {
  RectTransform* p = vqzhunxinProgress_RectTransform();
  engine::Camera* main = engine::Camera::main();
  std::optional<engine::RaycastHit> found;
  if (p && main) {
    // Interface world x and y are screen pixels: the crosshair's own position is its screen point.
    const engine::Vector3 at = p->position();
    found = engine::PhysicsWorld::Current().Raycast(main->ScreenPointToRay({at.x, at.y}), RayLength, layerMask);
  }
  if (found) {
    hit = *found;
    HitOutTime = HitOutGrace;
    ProgressAdd();
    return;
  }
  // A moment off the gunman keeps the ring filling, and a shot fired then goes where the
  // crosshair last rested on him, not to an empty hit.
  if (HitOutTime > 0) {
    HitOutTime -= engine::Time::deltaTime();
    ProgressAdd();
    return;
  }
  hit = {};
  ResetProgress();
}

void ShootUi::ProgressAdd() {
  NowProgressTime += engine::Time::deltaTime();
  progressPer = NowProgressTime;
  if (NowProgressTime > MaxProgressTime) {
    IsCheak = false;
    progressPer = 1;
    Role::Shoot(hit.point, hit.transform());
    if (engine::GameObject* g = vqzhunxinProgress()) g->SetActive(false);
  }
  SetProgress();
}

void ShootUi::SetProgress() {
  if (Image* img = vqzhunxinProgress_Image()) img->SetFillAmount(progressPer);
  const float t = std::clamp(progressPer, 0.0f, 1.0f);
  const engine::Vector3 one{1, 1, 1};
  if (engine::Transform* tr = vqzhunxinProgressTransform()) tr->SetLocalScale(one + (minScale - one) * t);
}

// ---- the level's answers ---------------------------------------------------------------------

void ShootUi::ShowProgress() {
  ShootUi* ui = Inst.Get();
  if (!ui) return;
  ui->IsCheak = true;
  ui->progressPer = 0;
  ui->NowProgressTime = 0;
  ui->SetProgress();
  if (engine::GameObject* g = ui->vqzhunxinProgress()) g->SetActive(true);
}

void ShootUi::Close() { ScreenBase::Close(); }

void ShootUi::OnClose() { Common::StopSoundEffect(GunSound); }

}  // namespace game
