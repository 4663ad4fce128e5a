/*
 * A flag set at the first contact makes later ones return without a sound.
 */
#include "game/level/scene/CarCollision.h"

#include "game/core/Common.h"

namespace game {

void CarCollision::OnCollisionEnter(const engine::Collision&) {
  if (IsTrigger) return;
  IsTrigger = true;
  Common::PlaySoundEffect("Common:CarCrash");
}

}  // namespace game
