/*
 * Combines the enabled groups from an object up to the root, or up to the first that ignores its
 * parents. The three queries share one walk and differ only in how they fold the values: alpha
 * multiplies, while the two switches must all be on.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/GameObject.h"

namespace engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& t) {
  t.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

namespace {
// Calls `visit` for each enabled group from `go` upwards, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const GameObject* go, F visit) {
  for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      // The visitor returns false once its answer can't change, which ends the whole walk.
      if (!visit(*g)) return;
      // Checked after the visit, so this group's own value still counts.
      if (g->ignoreParentGroups) return;
    }
  }
}
}  // namespace

// Groups of 0.5 and 0.4 on the way up give 0.2; with no group, or a null object, the result is 1.
float CanvasGroup::GroupAlpha(const GameObject* go) {
  float a = 1;
  ForEachGroup(go, [&](const CanvasGroup& g) {
    a *= g.alpha;
    return true;
  });
  return a;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
  bool allowed = true;
  ForEachGroup(go, [&](const CanvasGroup& g) {
    allowed = allowed && g.interactable;
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject* go) {
  bool blocks = true;
  ForEachGroup(go, [&](const CanvasGroup& g) {
    blocks = blocks && g.blocksRaycasts;
    return blocks;
  });
  return blocks;
}

}  // namespace engine
