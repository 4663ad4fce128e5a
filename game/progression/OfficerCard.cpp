/*
 * Holds the opening move, button wiring and rank limit used by both rank screens. Open returns its
 * tween so that the screen can kill it when closing early.
 */
#include "game/progression/OfficerCard.h"

#include <algorithm>

#include "game/core/OfficerStateTemplate.h"

namespace game {

int OfficerCard::TableRank(int stored) {
  const int rows = static_cast<int>(OfficerStateTemplate::Dic().size());
  // With 8 rows, 0 becomes 1 and 9 becomes 8. The inner max keeps the upper bound at 1 for an
  // empty table, as clamp needs bounds in order.
  return std::clamp(stored, 1, std::max(1, rows));
}

void OfficerCard::SetButtons(engine::Button* mask, engine::GameObject* close, bool on) {
  if (mask) mask->SetInteractable(on);
  if (close) close->SetActive(on);
}

engine::Tween OfficerCard::Open(engine::Button* mask, engine::GameObject* close, engine::Transform* bg) {
  SetButtons(mask, close, false);
  if (!bg) {
    SetButtons(mask, close, true);
    return {};
  }
  bg->SetLocalScale({0, 0, 0});
  // Handles, because the card can be destroyed before the pop ends.
  engine::Handle<engine::Button> m(mask);
  engine::Handle<engine::GameObject> c(close);
  return engine::Tweens::Scale(bg, 1.0f, kPopTime).SetEase(engine::Ease::OutBack).OnComplete([m, c] {
    SetButtons(m.Get(), c.Get(), true);
  });
}

void OfficerCard::BindClose(std::initializer_list<engine::Button*> buttons, const std::function<void()>& close) {
  // The buttons die with the card, so their listeners need no undoing.
  for (engine::Button* b : buttons)
    if (b) b->onClick.AddListener(close);
}

}  // namespace game
