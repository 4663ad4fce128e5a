/*
 * Turns pointer input into aiming and one shot at a time. A press asks Snipe to bring up the
 * scope, holding turns the camera, and release fires a ray through the crosshair. A hit closes the
 * screen and hands the point to Snipe::Shoot; a miss, or a release before the scope is up, goes
 * through StandDown and can be tried again. Canop gates all input and SightingFinish marks the
 * scope as up.
 */
#include "game/minigames/snipe/SnipeUI.h"

#include "engine/core/Screen.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiService.h"
#include "game/core/CameraManager.h"
#include "game/core/Common.h"
#include "game/level/ui/LevelUI.h"
#include "game/minigames/snipe/Snipe.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

using engine::Input;
using engine::Vector3;

void SnipeUI::Describe(engine::TypeBuilder<SnipeUI>& t) {
  t.Field("Canop", &SnipeUI::Canop).Field("SightingFinish", &SnipeUI::SightingFinish);
}

SnipeUI* SnipeUI::Create() { return ScreenBase::Create(); }

void SnipeUI::Start() {
  layerMask = static_cast<int>(engine::Layers::GetMask({"scoundrel"}));
  if (engine::GameObject* cam = engine::GameObject::Find("UICamera")) uiCamera = cam->GetComponent<engine::Camera>();
  LevelUI::SetCarTargetVisible(false);
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::SnipeStart);
}

void SnipeUI::OnClose() { QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::SnipeEnd); }

void SnipeUI::Update() {
  if (!Canop) return;
  if (Input::GetMouseButtonDown(0)) Press();
  if (Input::GetMouseButton(0) && SightingFinish) Aim();
  if (Input::GetMouseButtonUp(0)) Release();
}

static Vector3 Pointer() {
  const engine::Vector2 p = Input::mousePosition();
  return Vector3(p.x, p.y, 0);
}

void SnipeUI::Press() {
  if (engine::GameObject* h = vqhelp(); h && h->activeSelf()) h->SetActive(false);
  if (engine::GameObject* b = vqtextbg()) b->SetActive(false);
  Snipe::Sighting(Guard([this] {
    SightingFinish = true;
    // The start point is taken when the scope is up, not at the press, so finger travel during the
    // zoom does not jerk the view.
    mouseDown = Pointer();
    if (engine::GameObject* c = vqcenter()) c->SetActive(true);
  }));
}

// The view turns with the finger, without limit; each miss puts it back to where it started.
void SnipeUI::Aim() {
  mouseMove = Pointer();
  rotation = CameraManager::GetRotation();
  // Only the motion since the last frame is added, as a fraction of the screen: 192 pixels on a
  // 1920-wide window add a tenth of YawPerScreen. The max keeps a zero size from being a divisor.
  rotation.y += (mouseMove.x - mouseDown.x) / static_cast<float>(std::max(1, engine::Screen::width())) * YawPerScreen;
  rotation.x += (mouseMove.y - mouseDown.y) / static_cast<float>(std::max(1, engine::Screen::height())) * PitchPerScreen;
  CameraManager::OnlyRotation(rotation, 0, 0, true);
  mouseDown = mouseMove;
}

void SnipeUI::Release() {
  // Input stays off until the scaling back begun by StandDown ends; after a hit it is not turned
  // on again.
  Canop = false;
  if (!SightingFinish) {
    // Let go before the scope came up: no shot.
    StandDown();
    return;
  }
  SightingFinish = false;
  Fire();
}

void SnipeUI::StandDown() {
  if (engine::GameObject* c = vqcenter()) c->SetActive(false);
  CameraManager::ResetLocalLocation(0);
  Snipe::UnSighting(Guard([this] { Canop = true; }));
}

engine::Vector2 SnipeUI::CrosshairScreenPoint() {
  if (RectTransform* c = vqcenter_RectTransform()) return engine::UiService::LocalPointToScreenPoint(*c, {0, 0});
  return {engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
}

void SnipeUI::Fire() {
  Common::PlaySoundEffect("Common:98k_Shot");
  engine::Camera* cam = engine::Camera::main();
  std::optional<engine::RaycastHit> hit;
  // layerMask holds the scoundrel layer alone, so things on other layers neither stop the ray nor
  // count as a hit.
  if (cam)
    hit = engine::PhysicsWorld::Current().Raycast(cam->ScreenPointToRay(CrosshairScreenPoint()), ShotRange,
                                                  static_cast<uint32_t>(layerMask));
  if (hit) {
    const Vector3 point = hit->point;
    SnipeUI::Close();
    // The camera is put back before Shoot, which attaches it to the bullet in whatever world pose
    // it has then.
    CameraManager::ResetLocalLocation(0);
    Snipe::Shoot(point);
    return;
  }
  CameraManager::GunRecoil(Guard([this] {
    Common::PlaySoundEffect("Common:ricochet");
    StandDown();
  }));
}

}  // namespace game
