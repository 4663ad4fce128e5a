/*
 * Reports the first car collider to arrive to the chase controller and then latches, so a second
 * collider or the other car cannot report again.
 */
#include "game/minigames/rungame/Destination.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/minigames/rungame/RunCar.h"
#include "game/minigames/rungame/RunGame.h"

namespace game {

void Destination::Describe(engine::TypeBuilder<Destination>& t) { t.Field("IsTrigger", &Destination::IsTrigger); }

void Destination::OnTriggerEnter(engine::Collider* other) {
  if (IsTrigger || !other || !other->gameObject()->GetComponentInParent<RunCar>(true)) return;
  IsTrigger = true;
  RunGame::StopCar();
}

}  // namespace game
