/*
 * Lets an animation event play a sound by name, by registering a method that adds a fixed prefix.
 */
#include "game/core/AnimatorPlaySound.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/Common.h"

namespace game {

void AnimatorPlaySound::Describe(engine::TypeBuilder<AnimatorPlaySound>& t) {
  t.Method("PlaySound", &AnimatorPlaySound::PlaySound);
}

void AnimatorPlaySound::PlaySound(std::string soundName) { Common::PlaySoundEffect("Common:" + soundName); }

}  // namespace game
