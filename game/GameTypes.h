#pragma once
// Registers every component type of the game (and of the engine modules) once per process.
// Each subsystem folder registers its own types from its Types.cpp; this calls them all.
namespace game {
void RegisterGameTypes();
}
