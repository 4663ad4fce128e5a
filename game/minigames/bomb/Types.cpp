// The component types of the mini-game "bomb", and its part of the content check.
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ContentLint.h"
#include "engine/resources/Template.h"
#include "game/minigames/bomb/Bomb.h"
#include "game/minigames/bomb/BombUI.h"
#include "game/minigames/bomb/DownLead.h"

namespace game {

void RegisterTypes_minigames_bomb() {
  engine::TypeRegistry::Add<Bomb>();
  engine::TypeRegistry::Add<DownLead>();
  engine::TypeRegistry::Add<BombUI>();
  // A bomb can only be defused with one wire of each colour to cut.
  engine::ContentLint::AddTemplateCheck("bomb wires", [](const engine::Template& tpl, std::vector<std::string>& faults) {
    for (std::string& f : Bomb::CheakWires(tpl)) faults.push_back(std::move(f));
  });
}

}  // namespace game
