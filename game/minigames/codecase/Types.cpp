// The component types of the mini-game "codecase", and its part of the content check.
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ContentLint.h"
#include "engine/resources/Template.h"
#include "game/minigames/codecase/CodeCase.h"
#include "game/minigames/codecase/CodeCaseUI.h"
#include "game/minigames/codecase/KeyBoard.h"

namespace game {

void RegisterTypes_minigames_codecase() {
  engine::TypeRegistry::Add<CodeCase>();
  engine::TypeRegistry::Add<KeyBoard>();
  engine::TypeRegistry::Add<CodeCaseUI>();
  // Every wheel must be able to show each digit, and the case must hold something to find.
  engine::ContentLint::AddTemplateCheck("code cases", [](const engine::Template& tpl, std::vector<std::string>& faults) {
    for (std::string& f : CodeCase::CheakCases(tpl)) faults.push_back(std::move(f));
  });
}

}  // namespace game
