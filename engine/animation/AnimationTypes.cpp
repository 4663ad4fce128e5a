/*
 * Puts the animator and the timeline director into the type registry, which needs their full
 * definitions.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/GameObject.h"

namespace engine {

void RegisterAnimationTypes() {
  TypeRegistry::Add<Animator>();
  TypeRegistry::Add<PlayableDirector>();
}

}  // namespace engine
