/*
 * Ties a cloned slot to its text and tick nodes by their names, prints the digit it is given and
 * shows the tick only while a reading equals it.
 */
#include "game/minigames/codecase/CodeCaseUI_Item.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

CodeCaseUI_Item::CodeCaseUI_Item(engine::GameObject* slot) : go(slot) {
  if (!slot) return;
  // If the child is absent the handle stays empty and SetNumber changes only rightNumber.
  if (engine::Transform* t = slot->transform()->Find("Text")) text = t->gameObject()->GetComponent<engine::Text>();
  if (engine::Transform* t = slot->transform()->Find("gou")) gou = t->gameObject()->GetComponent<engine::Image>();
}

void CodeCaseUI_Item::SetNumber(int num) {
  rightNumber = num;
  if (engine::Text* t = text.Get()) t->SetText(std::to_string(num));
}

void CodeCaseUI_Item::Cheak(int number) {
  if (engine::Image* tick = gou.Get()) tick->gameObject()->SetActive(number == rightNumber);
}

}  // namespace game
