// The component types of the level interface.
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "game/level/ui/CheakNewHelp.h"
#include "game/level/ui/CutSceneUI.h"
#include "game/level/ui/LevelUI.h"
#include "game/level/ui/LevelUI_Card.h"
#include "game/level/ui/MapUi1.h"
#include "game/level/ui/MapUi2.h"
#include "game/level/ui/NewHelp.h"

namespace game {

void RegisterTypes_level_ui() {
  engine::TypeRegistry::Add<MapUi1>();
  engine::TypeRegistry::Add<MapUi2>();
  engine::TypeRegistry::Add<LevelUI>();
  engine::TypeRegistry::Add<LevelUI_Card>();
  engine::TypeRegistry::Add<NewHelp>();
  engine::TypeRegistry::Add<CheakNewHelp>();
  engine::TypeRegistry::Add<CutSceneUI>();
}

}  // namespace game
