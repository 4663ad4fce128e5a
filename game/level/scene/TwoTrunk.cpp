/*
 * Adapts the trunk to two doors by overriding the glow, the opening and the closing, while the tap
 * and the choice of what follows stay with the base class.
 */
#include "game/level/scene/TwoTrunk.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/tween/Tweens.h"

namespace game {

void TwoTrunk::Describe(engine::TypeBuilder<TwoTrunk>& t) {
  t.Field("otherDoor", &TwoTrunk::otherDoor).Field("otherdoorOutline", &TwoTrunk::otherdoorOutline);
}

void TwoTrunk::OutlieVisible(bool able) {
  Trunk::OutlieVisible(able);
  if (engine::OutlineHighlight* o = otherdoorOutline.Get()) o->SetEnabled(able);
}

void TwoTrunk::OpenDoor() {
  if (engine::BoxCollider* c = Boxcollider.Get()) c->SetEnabled(false);
  // The override is called, so both outlines go dark.
  OutlieVisible(false);
  // The doors swing apart, each about its own hinge.
  engine::Tweens::LocalRotate(otherDoor.Get(), {0, -kSwing, 0}, kDoorTime);
  // Only this door carries the callback, so OpenDoorFinish runs once although two doors turn for
  // the same time.
  engine::Tweens::LocalRotate(transform(), {0, kSwing, 0}, kDoorTime).OnComplete(Guard([this] { OpenDoorFinish(); }));
}

void TwoTrunk::CloseDoor() {
  TurnDoorShut(transform());
  TurnDoorShut(otherDoor.Get());
  SetItemOutline(false);
  CloseDoorDoThing();
}

}  // namespace game
