#include "game/GameStart.h"

#include "engine/automation/AutomationDriver.h"
#include "engine/core/Engine.h"
#include "engine/modules/Modules.h"
#include "game/core/GameManger.h"
#include "game/GameTypes.h"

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
  driver.RegisterCommand("GameManger::LevelId", [] { return nlohmann::json(GameManger::LevelId); }, "the level played");
  driver.RegisterCommand("GameManger::GetDay", [] { return nlohmann::json(GameManger::GetDay()); }, "the day number");
}

}  // namespace game
