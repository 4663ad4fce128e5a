/*
 * Passes volume and pause straight on to the running engine's AudioSystem and keeps no state of
 * its own, so an engine must be current.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::volume() { return AudioSystem::Current().listenerVolume(); }
void AudioListener::SetVolume(float volume) { AudioSystem::Current().SetListenerVolume(volume); }
bool AudioListener::pause() { return AudioSystem::Current().listenerPaused(); }
void AudioListener::SetPause(bool paused) { AudioSystem::Current().SetListenerPaused(paused); }

}  // namespace engine
