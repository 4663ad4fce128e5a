/*
 * Makes the listener and source components known to the TypeRegistry by type.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes() {
  TypeRegistry::Add<AudioListener>();
  TypeRegistry::Add<AudioSource>();
}

}  // namespace engine
