#include "game/level/scene/Map.h"

#include "engine/core/Statics.h"
#include "game/core/GameManger.h"

namespace game {

engine::Handle<Map> Map::Inst;
ENGINE_STATIC(Map::Inst);

void Map::Awake() {
  Inst = this;
  // The day number of a bonus map is the bonus map's id, fixed when the map is made.
  GameManger::MapVideoUnlockItemMapId = GameManger::VideoUnlockItemMapId;
}

}  // namespace game
