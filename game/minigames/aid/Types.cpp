// The component types of the mini-game "aid", and its part of the content check.
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ContentLint.h"
#include "engine/resources/Template.h"
#include "game/minigames/aid/AidUI.h"

namespace game {

void RegisterTypes_minigames_aid() {
  engine::TypeRegistry::Add<AidUI>();
  engine::ContentLint::AddTemplateCheck("first-aid dial", [](const engine::Template& tpl, std::vector<std::string>& faults) {
    for (std::string& f : AidUI::CheakPointer(tpl)) faults.push_back(std::move(f));
  });
}

}  // namespace game
