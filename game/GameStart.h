#pragma once
// How an executable starts the game on an engine: every type registered, the services joined,
// and the first scene (which holds the application object) loaded.
namespace engine {
class Engine;
}

namespace game {

inline constexpr const char* kFirstScene = "Game/Scenes/StartScene";

void StartGame(engine::Engine& engine);
// The game's named commands for the automation driver ("call GameManger::NextLevel").
void RegisterAutomationCommands(engine::Engine& engine);

}  // namespace game
