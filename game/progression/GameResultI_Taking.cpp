/*
 * Clones a bubble node beside its template, fills in the line of talk, places the copy and
 * refreshes its layout so that `bottom` can be read for the next bubble. A null node or a failed
 * clone leaves the three handles empty.
 */
#include "game/progression/GameResultI_Taking.h"

#include "engine/core/ObjectCloner.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Api.h"

namespace game {

GameResultI_Taking::GameResultI_Taking(engine::GameObject* node, const std::string& str, float offY) {
  if (!node) return;
  engine::Transform* source = node->transform();
  engine::GameObject* copy = engine::ObjectCloner::Clone(node, source->parent());
  if (!copy) return;
  go = copy;
  copy->transform()->SetLocalScale({1, 1, 1});
  copy->SetActive(true);
  engine::Transform* textNode = copy->transform()->Find("Bubble/Text");
  engine::Text* label = textNode ? textNode->gameObject()->GetComponent<engine::Text>() : nullptr;
  text = label;
  if (label) label->SetText(str);
  if (textNode) bottom = textNode->Find("bottom");
  if (offY != 0) {
    // Only the height changes: with `offY` 3 the copy lands at world y 2 and keeps the template's
    // x and z.
    const engine::Vector3 at = source->position();
    copy->transform()->SetPosition({at.x, offY - 1, at.z});
  } else {
    copy->transform()->SetLocalPosition(source->localPosition());
  }
  // The bubble sizes itself to its text; the caller reads `bottom` right after this.
  if (textNode) Api::UIRefresh(textNode->gameObject()->GetComponent<engine::RectTransform>());
}

}  // namespace game
