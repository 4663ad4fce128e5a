/*
 * Builds one swatch by copying the template node and keeps handles to its parts, which Cut later
 * uses to fill the tick.
 */
#include "game/minigames/bomb/BombUI_Item.h"

#include "engine/core/ObjectCloner.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/Api.h"
#include "game/minigames/bomb/BombUI.h"

namespace game {

BombUI_Item::BombUI_Item(engine::GameObject* item, int color, bool IsLast) : colorType(color) {
  // Without a template the handles stay empty, and Cut then returns at once.
  if (!item) return;
  engine::GameObject* copy = engine::ObjectCloner::Clone(item, item->transform()->parent());
  copy->transform()->SetLocalScale({1, 1, 1});
  copy->transform()->SetLocalPosition({0, 0, 0});
  copy->SetActive(true);
  go = copy;
  if (engine::Transform* c = copy->transform()->Find("bg/content")) content = c->gameObject()->GetComponent<engine::Image>();
  // Only the last swatch hides its arrow and records it in toujian; on the others that handle
  // stays empty.
  if (IsLast)
    if (engine::Transform* arrow = copy->transform()->Find("jiantou")) {
      toujian = arrow->gameObject();
      arrow->gameObject()->SetActive(false);
    }
  if (engine::Transform* tick = copy->transform()->Find("gou")) gou = tick->gameObject()->GetComponent<engine::Image>();
  engine::Color tint;
  if (engine::Image* image = content.Get(); image && BombUI::Tint(color, tint)) image->SetColor(tint);
}

void BombUI_Item::Cut() {
  engine::Image* tick = gou.Get();
  if (!tick) return;
  // The fill is emptied before the tick is shown, so a full tick never flashes up first.
  tick->SetFillAmount(0);
  tick->gameObject()->SetActive(true);
  // The tween runs for 0.35 s, so each step looks the image up again in case it has gone.
  engine::Handle<engine::Image> filled(tick);
  Api::ValueToValue(0.0f, 1.0f, kTickTime, 0, [filled](float v) {
    if (engine::Image* i = filled.Get()) i->SetFillAmount(v);
  });
}

}  // namespace game
