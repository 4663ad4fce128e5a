#include "game/minigames/carcut/CarCutUI_Item.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Api.h"
#include "game/core/KvUtils.h"
#include "game/minigames/carcut/CarCutItem.h"

namespace game {

CarCutUI_Item::CarCutUI_Item(engine::GameObject* slot) : go(slot) {
  if (!slot) return;
  engine::GameObject* mask = KvUtils::FindGameObjectByNameInAllChildren(slot, "mask");
  engine::GameObject* pic = mask ? KvUtils::FindGameObjectByNameInAllChildren(mask, "icon") : nullptr;
  if (pic) {
    icon = pic->GetComponent<engine::Image>();
    iconparent = pic->transform()->parent();
    iconscale = pic->transform()->localScale();
  }
  wenhao = KvUtils::FindGameObjectByNameInAllChildren(slot, "wenhao");
}

void CarCutUI_Item::SetPic(CarCutItem* item) {
  engine::Image* image = icon.Get();
  engine::Transform* parent = iconparent.Get();
  engine::GameObject* root = go.Get();
  if (!image || !parent || !root || !item) return;
  image->SetSprite("Contraband/" + std::to_string(item->picId));
  engine::Transform* t = image->transform();
  engine::Camera* uiCamera = nullptr;
  if (engine::GameObject* cam = engine::GameObject::Find("UICamera")) uiCamera = cam->GetComponent<engine::Camera>();
  const engine::Vector2 from = Api::GetUGUIPosByWorldPos(uiCamera, parent, item->transform()->position());
  if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) rect->SetAnchoredPosition3D({from.x, from.y, 0});
  image->gameObject()->SetActive(true);
  // Out of the frame for the flight, so the frame does not clip it on the way.
  t->SetParent(root->transform(), true);
  t->SetLocalScale({1, 1, 1});
  engine::Handle<engine::Transform> pic(t);
  engine::Handle<engine::Transform> home(parent);
  engine::Handle<engine::GameObject> mark = wenhao;
  engine::Tweens::Move(t, parent->position(), FlyTime).SetEase(engine::Ease::Linear).OnComplete([pic, home, mark] {
    if (engine::Transform* p = pic.Get())
      if (engine::Transform* h = home.Get()) p->SetParent(h, true);
    if (engine::GameObject* w = mark.Get()) w->SetActive(false);
  });
  engine::Tweens::Scale(t, iconscale, ScaleTime).SetEase(engine::Ease::Linear);
}

}  // namespace game
