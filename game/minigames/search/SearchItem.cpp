#include "game/minigames/search/SearchItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/time/Time.h"
#include "game/minigames/search/Magnifying.h"
#include "game/minigames/search/SearchUI.h"

namespace game {

void SearchItem::Describe(engine::TypeBuilder<SearchItem>& t) {
  t.Field("picId", &SearchItem::picId).Field("time", &SearchItem::time).Field("IsInMagnify", &SearchItem::IsInMagnify);
}

// Inside means within the glass's bounds, the bounds themselves included.
void SearchItem::CheakInMagnify(Magnifying* magnify) {
  if (!magnify) return;
  const engine::Vector3 p = transform()->position();
  auto at = [](const engine::Handle<engine::Transform>& t) { return t ? t->position() : engine::Vector3(0, 0, 0); };
  const bool inside = p.x >= at(magnify->cheakLeft).x && p.x <= at(magnify->cheakRight).x &&
                      p.y >= at(magnify->cheakBottom).y && p.y <= at(magnify->cheakTop).y;
  if (inside) {
    SearchUI::ShowProgress(this);
    IsInMagnify = true;
  } else {
    SearchUI::CloseProgress(this);
    IsInMagnify = false;
    time = 0;
  }
}

// The time runs on once the finger has let go: what lies under the glass is still found.
void SearchItem::Update() {
  if (!IsInMagnify) return;
  time += engine::Time::deltaTime();
  SearchUI::SetProgress(time);
}

}  // namespace game
