// The component types of the mini-game "breakcar".
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "game/minigames/breakcar/BreakCarGame.h"
#include "game/minigames/breakcar/BreakCarGameUI.h"
#include "game/minigames/breakcar/BreakCarGame_Button.h"
#include "game/minigames/breakcar/BreakCarGame_Rocker.h"
#include "game/minigames/breakcar/BreakCompress.h"
#include "game/minigames/breakcar/BreakGear.h"
#include "game/minigames/breakcar/BreakItem.h"

namespace game {

void RegisterTypes_minigames_breakcar() {
  engine::TypeRegistry::Add<BreakCarGame>();
  engine::TypeRegistry::Add<BreakCarGameUI>();
  engine::TypeRegistry::Add<BreakCarGame_Button>();
  engine::TypeRegistry::Add<BreakCarGame_Rocker>();
  engine::TypeRegistry::Add<BreakCompress>();
  engine::TypeRegistry::Add<BreakGear>();
  engine::TypeRegistry::Add<BreakItem>();
}

}  // namespace game
