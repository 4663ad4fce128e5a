#include "game/GameStart.h"

#include "engine/automation/AutomationDriver.h"
#include "engine/core/Engine.h"
#include "engine/modules/Modules.h"
#include "game/core/GameManger.h"
#include "game/GameTypes.h"
#include "game/level/scene/Map.h"

namespace game {

void StartGame(engine::Engine& engine) {
  RegisterGameTypes();
  engine::ConnectServices(engine);
  RegisterAutomationCommands(engine);
  engine.world().LoadScene(kFirstScene);
}

void RegisterAutomationCommands(engine::Engine& engine) {
  auto& driver = engine::AutomationDriver::Of(engine);
  driver.RegisterCommand("GameManger::NextLevel", [] { GameManger::NextLevel(); }, "on to the next level");
  driver.RegisterCommand("GameManger::Replay", [] { GameManger::Replay(); }, "play the level again");
  // The stand-alone days as their entry panel starts them, on the loaded level.
  driver.RegisterCommand("GameManger::LoadBreakCarGame", [] { GameManger::LoadBreakCarGame(); }, "start the break-car game");
  driver.RegisterCommand("GameManger::LoadCourtGame", [] { GameManger::LoadCourtGame(); }, "start the court game");
  driver.RegisterCommand("GameManger::LevelId", [] { return nlohmann::json(GameManger::LevelId); }, "the level played");
  driver.RegisterCommand("GameManger::GetDay", [] { return nlohmann::json(GameManger::GetDay()); }, "the day number");
  // What the start screen's tap does: the officer walks in and the first car drives up.
  driver.RegisterCommand("Map::StartGame", [] { Map::StartGame(true); }, "start the day at the checkpoint");
}

}  // namespace game
