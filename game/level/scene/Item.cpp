/*
 * Handles the tap on one thing in a trunk and the flights that follow from it. A tap counts only
 * while the trunk is open and the outline is shown; it then either ends the search through Trunk
 * and LevelUI or starts FlyOut and reports the pick to Trunk. FlyOut records the item's place,
 * which GoBack later needs to drop it there.
 */
#include "game/level/scene/Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/Tweens.h"
#include "game/core/Api.h"
#include "game/core/Common.h"
#include "game/level/scene/Trunk.h"
#include "game/level/ui/LevelUI.h"

namespace game {

void Item::Describe(engine::TypeBuilder<Item>& t) {
  t.Field("IsContraband", &Item::IsContraband).Field("PicId", &Item::PicId).Field("nameKey", &Item::nameKey);
}

void Item::Start() {
  for (engine::OutlineHighlight* o : gameObject()->GetComponentsInChildren<engine::OutlineHighlight>(false))
    doorOutline.emplace_back(o);
  itemCollider = gameObject()->GetComponent<engine::Collider>();
  started_ = true;
  SetOutLineVisible(false);
}

void Item::SetOutLineVisible(bool able) {
  // Before its start the item has not collected its outlines yet.
  if (!started_) return;
  // This flag also gates the tap, so an item whose outline is off cannot be picked.
  ShowLine_ = able;
  for (const auto& h : doorOutline)
    if (engine::OutlineHighlight* o = h.Get()) o->SetEnabled(able);
}

void Item::OnMouseUpAsButton() {
  if (!Trunk::IsOpen() || !ShowLine_) return;
  Common::PlaySoundEffect("Common:button");
  if (engine::Collider* c = itemCollider.Get()) c->SetEnabled(false);
  SetOutLineVisible(false);
  if (IsContraband) {
    // Found: the search is over, nothing else in the trunk matters any more.
    Trunk::HideAllItem();
    LevelUI::ShowContraband(this);
    return;
  }
  FlyOut();
  Trunk::PickItem();
}

void Item::FlyOut() {
  NormalPos_ = transform()->position();
  engine::Camera* cam = engine::Camera::main();
  const engine::Vector3 eye = cam ? cam->transform()->position() : NormalPos_;
  // The landing point lies on the item's side of the camera: with the eye at z 1, an item at z 5
  // lands at z 3 and one at z -4 lands at z -1.
  const float side = NormalPos_.z > eye.z ? kLandBeforeCamera : -kLandBeforeCamera;
  const engine::Vector3 end{eye.x, 0, eye.z + side};
  engine::Tweens::Path(transform(), Api::CreatBezierCurveFromTwoPoint(NormalPos_, end, kFlyRise, kFlyPoints), kFlyTime);
}

void Item::GoBack() {
  // A flight still running would pull against the drop, so it is ended first.
  engine::Tweens::Kill(engine::TweenId(transform()));
  transform()->SetPosition(NormalPos_ + engine::Vector3{0, kDropHeight, 0});
  engine::Tweens::Move(transform(), NormalPos_, kDropTime);
}

}  // namespace game
