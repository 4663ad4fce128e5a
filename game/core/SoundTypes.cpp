/*
 * Registers the engine's audio types first, then the game's four sound components, so the engine
 * types are already known when the components are added.
 */
#include "game/core/SoundTypes.h"

#include "engine/audio/AudioTypes.h"
#include "game/core/AnimatorPlaySound.h"
#include "game/core/ButtonSound.h"
#include "game/core/ButtonSoundEffect.h"
#include "game/core/KvSound2D.h"

namespace game {

void RegisterSoundTypes() {
  engine::RegisterAudioTypes();
  engine::TypeRegistry::Add<KvSound2D>();
  engine::TypeRegistry::Add<ButtonSound>();
  engine::TypeRegistry::Add<ButtonSoundEffect>();
  engine::TypeRegistry::Add<AnimatorPlaySound>();
}

}  // namespace game
