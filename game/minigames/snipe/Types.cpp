// The component types of the mini-game "snipe".
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "game/minigames/snipe/Snipe.h"
#include "game/minigames/snipe/SnipeUI.h"
#include "game/minigames/snipe/Snipe_Roadblock.h"

namespace game {

void RegisterTypes_minigames_snipe() {
  engine::TypeRegistry::Add<Snipe_Roadblock>();
  engine::TypeRegistry::Add<Snipe>();
  engine::TypeRegistry::Add<SnipeUI>();
}

}  // namespace game
