/*
 * Builds rows of slots and flies a found thing's picture into its slot. The constructor looks up
 * the nodes and remembers the picture's frame and scale; FlyIn places the picture at the find,
 * moves it out of the frame, tweens it across and puts it back on landing. Nodes are held by
 * handle throughout, so a slot that has gone ends the flight quietly.
 */
#include "game/minigames/common/SlotRowItem.h"

#include "engine/core/ObjectCloner.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Api.h"
#include "game/core/KvUtils.h"

namespace game {

SlotRowItem::SlotRowItem(engine::GameObject* slot) : go(slot) {
  if (!slot) return;
  if (engine::Transform* pic = slot->transform()->Find("mask/icon")) {
    icon = pic->gameObject()->GetComponent<engine::Image>();
    // Saved now because FlyIn changes both the parent and the scale, and needs these as its
    // destination.
    iconparent = pic->parent();
    iconscale = pic->localScale();
  }
  wenhao = KvUtils::FindGameObjectByNameInAllChildren(slot, "wenhao");
}

std::vector<engine::GameObject*> SlotRowItem::CloneSlots(engine::GameObject* item, int num) {
  std::vector<engine::GameObject*> out;
  if (!item) return out;
  engine::Transform* row = item->transform()->parent();
  // A `num` of zero or less gives an empty list.
  for (int i = 0; i < num; ++i) {
    engine::GameObject* copy = engine::ObjectCloner::Clone(item, row);
    copy->transform()->SetLocalScale({1, 1, 1});
    copy->transform()->SetLocalPosition({0, 0, 0});
    copy->SetActive(true);
    out.push_back(copy);
  }
  return out;
}

void SlotRowItem::FlyIn(const std::string& sprite, const engine::Vector3& worldFrom, std::function<void()> landed) {
  engine::Image* pic = icon.Get();
  engine::Transform* frame = iconparent.Get();
  engine::GameObject* slot = go.Get();
  // With a node missing nothing is shown and `landed` is never called.
  if (!pic || !frame || !slot) return;
  pic->SetSprite(sprite);
  engine::GameObject* uiCamera = engine::GameObject::Find("UICamera");
  const engine::Vector2 at =
      Api::GetUGUIPosByWorldPos(uiCamera ? uiCamera->GetComponent<engine::Camera>() : nullptr, frame, worldFrom);
  engine::Transform* t = pic->transform();
  // Set while the picture is still a child of the frame, because the position was worked out
  // relative to the frame. The change of parent afterwards keeps its place in the world.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) rect->SetAnchoredPosition3D({at.x, at.y, 0});
  pic->gameObject()->SetActive(true);
  // Out of the frame for the flight, so the frame does not clip it on the way in.
  t->SetParent(slot->transform(), true);
  t->SetLocalScale({1, 1, 1});
  // The scale settles after 0.3 seconds, just before the move ends at 0.35, so the picture lands
  // at its own size.
  engine::Tweens::Scale(t, iconscale, ScaleTime).SetEase(engine::Ease::Linear);
  engine::Handle<engine::Transform> picture(t);
  engine::Tweens::Move(t, frame->position(), FlyTime)
      .SetEase(engine::Ease::Linear)
      // The slot is a plain object the screen may move; the landing holds handles only.
      .OnComplete([picture, frameHandle = iconparent, mark = wenhao, landed = std::move(landed)] {
        engine::Transform* p = picture.Get();
        engine::Transform* f = frameHandle.Get();
        // If the picture or the frame went during the flight, the landing is skipped along with
        // its callback.
        if (!p || !f) return;
        p->SetParent(f, true);
        if (engine::GameObject* m = mark.Get()) m->SetActive(false);
        if (landed) landed();
      });
}

}  // namespace game
