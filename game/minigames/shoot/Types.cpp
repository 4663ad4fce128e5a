// The component types of the mini-game "shoot", and its part of the content check.
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ContentLint.h"
#include "engine/resources/Template.h"
#include "game/minigames/shoot/Bullet.h"
#include "game/minigames/shoot/Obstacle.h"
#include "game/minigames/shoot/ShootUi.h"

namespace game {

void RegisterTypes_minigames_shoot() {
  engine::TypeRegistry::Add<Obstacle>();
  engine::TypeRegistry::Add<ShootUi>();
  engine::TypeRegistry::Add<Bullet>();
  // A day with gunmen in a trunk must have a cover to fight from, and a cover must fire.
  engine::ContentLint::AddTemplateCheck("shoot-out covers", [](const engine::Template& tpl, std::vector<std::string>& faults) {
    for (std::string& f : Obstacle::CheakMap(tpl)) faults.push_back(std::move(f));
  });
}

}  // namespace game
