// The component types of the mini-game "search".
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "game/minigames/search/Magnifying.h"
#include "game/minigames/search/SearchItem.h"
#include "game/minigames/search/SearchUI.h"

namespace game {

void RegisterTypes_minigames_search() {
  engine::TypeRegistry::Add<SearchUI>();
  engine::TypeRegistry::Add<Magnifying>();
  engine::TypeRegistry::Add<SearchItem>();
}

}  // namespace game
