#include "game/level/ui/LevelUI_Card.h"

namespace game {

void LevelUI_Card::ResetButton() {
  if (engine::Button* b = id.Get()) b->SetInteractable(true);
  if (engine::Button* b = head.Get()) b->SetInteractable(true);
}

bool LevelUI_Card::IdChecked() const {
  const engine::Button* b = id.Get();
  return b && !b->interactable();
}

bool LevelUI_Card::HeadChecked() const {
  const engine::Button* b = head.Get();
  return b && !b->interactable();
}

}  // namespace game
