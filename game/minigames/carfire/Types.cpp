// The component types of the mini-game "carfire", and its part of the content check.
// The game calls this once per process; a new type of this folder is added here alone.
#include <nlohmann/json.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/resources/ContentLint.h"
#include "engine/resources/Template.h"
#include "game/minigames/carfire/CarFireUi.h"
#include "game/minigames/carfire/Fire.h"
#include "game/minigames/carfire/WaterGun.h"

namespace game {

void RegisterTypes_minigames_carfire() {
  engine::TypeRegistry::Add<Fire>();
  engine::TypeRegistry::Add<WaterGun>();
  engine::TypeRegistry::Add<CarFireUi>();
  // A flame that needs no water would divide nothing by nothing when it shrinks.
  engine::ContentLint::AddFieldCheck("Fire", "time", [](const nlohmann::json& v) -> std::string {
    if (v.is_number() && v.get<float>() > 0) return "";
    return "a flame needs more than 0 seconds of water to go out, not " + v.dump();
  });
  // A burning car must have a flame to put out and a cannon to do it with, or the day never ends.
  engine::ContentLint::AddTemplateCheck("burning cars", [](const engine::Template& tpl, std::vector<std::string>& faults) {
    for (std::string& f : Fire::CheakBurningCars(tpl)) faults.push_back(std::move(f));
  });
}

}  // namespace game
