#pragma once
// Registers the audio module's component types, once per process.
namespace engine {
void RegisterAudioTypes();
}
