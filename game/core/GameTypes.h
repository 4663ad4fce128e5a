#pragma once
// Registers every component type of the game with the engine, once per process.
namespace game {
void RegisterGameTypes();
}
