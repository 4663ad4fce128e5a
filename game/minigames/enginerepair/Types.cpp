// The component types of the mini-game "enginerepair".
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "game/minigames/enginerepair/MaintenanceEngine.h"

namespace game {

void RegisterTypes_minigames_enginerepair() {
  engine::TypeRegistry::Add<MaintenanceEngine>();
}

}  // namespace game
