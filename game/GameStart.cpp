#include "game/GameStart.h"

#include "engine/automation/AutomationDriver.h"
#include "engine/core/Engine.h"
#include "engine/modules/Modules.h"
#include "game/core/GameManger.h"
#include "game/GameTypes.h"
#include "game/level/scene/Map.h"
#include "game/progression/GameResult.h"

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
  // The end of the day as the level reports it: 1 a win, 0 a loss; the result screen follows.
  driver.RegisterCommand(
      "GameResult::Create",
      [](const engine::VerbArgs& a) {
        a.AtMost(1);
        const long long win = a.Integer(0, "WIN (1 or 0)");
        if (win != 0 && win != 1) throw engine::ArgumentError("WIN must be 1 (a win) or 0 (a loss)");
        GameResult::Create(win == 1);
      },
      "end the day: 1 a win, 0 a loss");
  driver.RegisterCommand("GameManger::LevelId", [] { return nlohmann::json(GameManger::LevelId); }, "the level played");
  driver.RegisterCommand("GameManger::GetDay", [] { return nlohmann::json(GameManger::GetDay()); }, "the day number");
  // What the start screen's tap does: the officer walks in and the first car drives up.
  driver.RegisterCommand("Map::StartGame", [] { Map::StartGame(true); }, "start the day at the checkpoint");
}

}  // namespace game
