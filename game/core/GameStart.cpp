/*
 * Boots the game in a fixed order: types registered, then services connected, then the first scene
 * loaded.
 */
#include "game/core/GameStart.h"

#include "engine/core/Engine.h"
#include "engine/modules/Modules.h"
#include "game/core/GameTypes.h"

namespace game {

void StartGame(engine::Engine& engine) {
  RegisterGameTypes();
  engine::ConnectServices(engine);
  engine.world().LoadScene(kFirstScene);
}

}  // namespace game
