/*
 * Opens a room with one door leaf, turning it to doorRotate inside the base's shared sequence or
 * setting that rotation directly when no show is wanted.
 */
#include "game/progression/HomeUnloackLogicRoom3OpenDoor.h"

#include "engine/tween/Tweens.h"
#include "engine/core/TypeBuilder.h"
#include "game/progression/Room.h"

namespace game {

void HomeUnloackLogicRoom3OpenDoor::Describe(engine::TypeBuilder<HomeUnloackLogicRoom3OpenDoor>& t) {
  t.Field("door", &HomeUnloackLogicRoom3OpenDoor::door)
      .Field("cameraPos", &HomeUnloackLogicRoom3OpenDoor::cameraPos)
      .Field("smoke", &HomeUnloackLogicRoom3OpenDoor::smoke)
      .Field("doorRotate", &HomeUnloackLogicRoom3OpenDoor::doorRotate);
}

void HomeUnloackLogicRoom3OpenDoor::DoLogic(Room* room) {
  engine::Handle<engine::Transform> d = door;
  const engine::Vector3 to = doorRotate;
  BeginSequence(room, cameraPos.Get(), smoke.Get(), [d, to](std::function<void()> next) {
    // FastBeyond360 keeps angles above a full turn: the default 450 spins once and then 90 degrees
    // more. A missing door still calls next, which ends the sequence.
    if (engine::Transform* t = d.Get())
      engine::Tweens::LocalRotate(t, to, kDoorTime, engine::RotateMode::FastBeyond360).OnComplete(next);
    else
      next();
  });
}

void HomeUnloackLogicRoom3OpenDoor::FastDoLogic(Room* room) {
  if (!room) return;
  room->SetLockCubeVisible(false);
  // Set directly, 450 gives the same pose as 90, so the result matches the animated opening.
  if (engine::Transform* t = door.Get()) t->SetLocalEulerAngles(doorRotate);
  room->ShowHomeTool();
}

}  // namespace game
