#pragma once
// Registers the sound components (the 2D sound player, button and animation sounds) and the
// engine's audio types they stand on. Called once at start-up, before the application object.
namespace game {
void RegisterSoundTypes();
}
