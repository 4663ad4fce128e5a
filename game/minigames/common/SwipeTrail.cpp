/*
 * Draws the swipe's two-point line by turning screen points into the line's own rectangle. SetPos
 * must first be called with IsClear, which shows the node and makes both points exist; later calls
 * only move one point. Without a bound line nothing is drawn, though SetWrong still plays its
 * sound.
 */
#include "game/minigames/common/SwipeTrail.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "game/core/Common.h"

namespace game {

void SwipeTrail::SetPos(int index, const engine::Vector3& screenPoint, bool IsClear) {
  engine::LineRenderer* l = line.Get();
  if (!l) return;
  engine::Vector2 local{0, 0};
  // Without a RectTransform `local` stays (0, 0).
  if (auto* rect = dynamic_cast<engine::RectTransform*>(l->transform()))
    engine::UiService::ScreenPointToLocalPointInRectangle(*rect, {screenPoint.x, screenPoint.y}, local);
  if (IsClear) {
    l->gameObject()->SetActive(true);
    l->SetPositionCount(2);
    l->SetPosition(0, {0, 0, 0});
    l->SetPosition(1, {0, 0, 0});
    l->startColor = Green;
    l->endColor = Green;
  }
  // Written after the reset above, which would otherwise put the point back at the origin.
  l->SetPosition(index, {local.x, local.y, 0});
}

void SwipeTrail::SetWrong() {
  if (engine::LineRenderer* l = line.Get()) {
    l->startColor = Red;
    l->endColor = Red;
  }
  Common::PlaySoundEffect("Common:Wrong");
}

void SwipeTrail::Hide() {
  if (engine::LineRenderer* l = line.Get()) l->gameObject()->SetActive(false);
}

bool SwipeTrail::IsShown() const {
  engine::LineRenderer* l = line.Get();
  return l && l->gameObject()->activeInHierarchy();
}

}  // namespace game
