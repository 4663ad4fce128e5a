// The component types of the mini-game "enginerepair", and its part of the content check.
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ContentLint.h"
#include "engine/resources/Template.h"
#include "game/minigames/enginerepair/MaintenanceEngine.h"
#include "game/minigames/enginerepair/MaintenanceEngineUI.h"
#include "game/minigames/enginerepair/MaintenanceEngine_Port.h"
#include "game/minigames/enginerepair/MaintenanceEngine_line.h"

namespace game {

void RegisterTypes_minigames_enginerepair() {
  engine::TypeRegistry::Add<MaintenanceEngine>();
  engine::TypeRegistry::Add<MaintenanceEngineUI>();
  engine::TypeRegistry::Add<MaintenanceEngine_Port>();
  engine::TypeRegistry::Add<MaintenanceEngine_line>();
  // The number of pairs is the number of listed ports, and the help arrow starts from the first:
  // an engine without one could never be repaired.
  engine::ContentLint::AddTemplateCheck("engine repair", [](const engine::Template& tpl, std::vector<std::string>& faults) {
    for (std::string& f : MaintenanceEngine::CheakTemplate(tpl)) faults.push_back(std::move(f));
  });
}

}  // namespace game
