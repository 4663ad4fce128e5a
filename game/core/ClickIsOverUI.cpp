/*
 * Asks the current event system what lies under the touching pointer; one hit is enough, and the
 * hits stay in a static.
 */
#include "game/core/ClickIsOverUI.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace game {

std::vector<engine::RaycastResult> ClickIsOverUI::results;

bool ClickIsOverUI::IsPointerOverUIObject() {
  engine::Input& input = engine::Engine::Current().input();
  if (!input.touching()) return false;
  results = engine::EventSystem::Current().RaycastAll(input.pointerPosition());
  return !results.empty();
}

}  // namespace game
