// The component types of the mini-game "scancar", and its part of the content check.
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ContentLint.h"
#include "engine/resources/Template.h"
#include "game/minigames/scancar/ScanCar.h"
#include "game/minigames/scancar/ScanCarGame.h"
#include "game/minigames/scancar/ScanCarGameSpring.h"
#include "game/minigames/scancar/ScanCarGun.h"
#include "game/minigames/scancar/ScanCarUI.h"

namespace game {

void RegisterTypes_minigames_scancar() {
  engine::TypeRegistry::Add<ScanCar>();
  engine::TypeRegistry::Add<ScanCarGame>();
  engine::TypeRegistry::Add<ScanCarGameSpring>();
  engine::TypeRegistry::Add<ScanCarGun>();
  engine::TypeRegistry::Add<ScanCarUI>();
  // Every map that starts a speed trap must be winnable with the cars of its template.
  engine::ContentLint::AddTemplateCheck("scan-car days", [](const engine::Template& tpl, std::vector<std::string>& faults) {
    for (std::string& f : ScanCarGame::CheakDay(tpl.path())) faults.push_back(std::move(f));
  });
}

}  // namespace game
