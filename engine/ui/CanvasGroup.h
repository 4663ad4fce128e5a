#pragma once
// Alpha, interactivity and raycast blocking for a whole branch of the interface. Groups multiply
// down the hierarchy until one that ignores its parents.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
  ENGINE_COMPONENT(CanvasGroup, void)
  static void Describe(TypeBuilder<CanvasGroup>& t);

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Effects of the active groups on `go` and above.
  static float GroupAlpha(const GameObject* go);
  static bool GroupsAllowInteraction(const GameObject* go);
  static bool GroupsBlockRaycasts(const GameObject* go);
};

}  // namespace engine
