/*
 * Keeps no record of its own of what was checked: the interactable flags of the two buttons are
 * the state, which the queries read and ResetButton sets again.
 */
#include "game/level/ui/LevelUI_Card.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void LevelUI_Card::Describe(engine::TypeBuilder<LevelUI_Card>& t) {
  t.Field("id", &LevelUI_Card::id)
      .Field("head", &LevelUI_Card::head)
      .Field("id2", &LevelUI_Card::id2)
      .Field("head2", &LevelUI_Card::head2);
}

void LevelUI_Card::ResetButton() {
  if (engine::Button* b = id.Get()) b->SetInteractable(true);
  if (engine::Button* b = head.Get()) b->SetInteractable(true);
}

// A card without this button reads as unchecked.
bool LevelUI_Card::IdChecked() const {
  const engine::Button* b = id.Get();
  return b && !b->interactable();
}

bool LevelUI_Card::HeadChecked() const {
  const engine::Button* b = head.Get();
  return b && !b->interactable();
}

}  // namespace game
