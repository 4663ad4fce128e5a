/*
 * Turns a press and drag into walking, using the CharacterController that Awake adds. Update
 * remembers the press point and derives a unit direction from it and the pointer, so the length of
 * the drag does not change the speed. While CanOp is off or the pointer is over the interface,
 * Update does nothing.
 */
#include "game/progression/HomeRole.h"

#include <glm/geometric.hpp>

#include "engine/core/Statics.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/CameraManager.h"
#include "game/core/ClickIsOverUI.h"
#include "game/progression/Home.h"

namespace game {

bool HomeRole::CanOp = true;
ENGINE_STATIC(HomeRole::CanOp);

void HomeRole::Describe(engine::TypeBuilder<HomeRole>& t) {
  t.Field("IsMouseDowm", &HomeRole::IsMouseDowm).Field("dir", &HomeRole::dir).Field("speed", &HomeRole::speed);
}

void HomeRole::Awake() {
  engine::CharacterController* cc = gameObject()->AddComponent<engine::CharacterController>();
  cc->SetRadius(kRadius);
  cc->SetHeight(kHeight);
  cc->SetCenter(kCenter);
  controller = cc;
  CameraManager::SetHomeTarget(transform());
}

void HomeRole::StopMove() {
  dir = {0, 0, 0};
  IsMouseDowm = false;
}

void HomeRole::Update() {
  if (!CanOp || ClickIsOverUI::IsPointerOverUIObject()) return;
  const engine::Vector2 pointer = engine::Input::mousePosition();
  if (engine::Input::GetMouseButtonDown(0)) {
    mousePos = {pointer.x, pointer.y, 0};
    IsMouseDowm = true;
  }
  if (engine::Input::GetMouseButton(0) && IsMouseDowm) {
    const engine::Vector3 d = mousePos - engine::Vector3{pointer.x, pointer.y, 0};
    const float len = glm::length(d);
    // In the frame of the press the length is 0, so the division is guarded and the officer keeps
    // his facing.
    const engine::Vector3 n = len > 0 ? d / len : engine::Vector3{0, 0, 0};
    // Screen axes map to the floor with a quarter turn: a drag to the right gives n = (-1, 0, 0)
    // and dir = (0, 0, 1), a drag up gives dir = (-1, 0, 0).
    dir = {n.y, 0, -n.x};
    if (glm::length(dir) > 0) transform()->SetRotation(engine::math::LookRotation(dir));
  }
  if (engine::Input::GetMouseButtonUp(0)) StopMove();
  if (engine::CharacterController* cc = controller.Get()) cc->SimpleMove(dir * speed);
}

void HomeRole::OnDestroy() {
  if (engine::CharacterController* cc = controller.Get()) engine::Object::Destroy(cc);
  // The flag is static and would otherwise stay off for the next home.
  CanOp = true;
  // Leaving the home stops every pad.
  Home::StopAllMoneyTrigger();
}

}  // namespace game
