/*
 * Opens a room with two door leaves, either animated through the base's BeginSequence or at once
 * by setting the final rotations. Both ways hide the lock cube and end with the room's tool shown.
 */
#include "game/progression/HomeUnloackLogicRoom2OpenDoor.h"

#include "engine/tween/Tweens.h"
#include "engine/core/TypeBuilder.h"
#include "game/progression/Room.h"

namespace game {

void HomeUnloackLogicRoom2OpenDoor::Describe(engine::TypeBuilder<HomeUnloackLogicRoom2OpenDoor>& t) {
  t.Field("leftDoor", &HomeUnloackLogicRoom2OpenDoor::leftDoor)
      .Field("rightDoor", &HomeUnloackLogicRoom2OpenDoor::rightDoor)
      .Field("cameraPos", &HomeUnloackLogicRoom2OpenDoor::cameraPos)
      .Field("smoke", &HomeUnloackLogicRoom2OpenDoor::smoke);
}

void HomeUnloackLogicRoom2OpenDoor::DoLogic(Room* room) {
  engine::Handle<engine::Transform> left = leftDoor;
  engine::Handle<engine::Transform> right = rightDoor;
  BeginSequence(room, cameraPos.Get(), smoke.Get(), [left, right](std::function<void()> next) {
    if (engine::Transform* l = left.Get()) engine::Tweens::LocalRotate(l, kLeftOpen, kDoorTime);
    // Only the right leaf reports the end, since both turns take kDoorTime. With no right leaf the
    // step reports at once, or the sequence would never end and later rooms would stay queued.
    if (engine::Transform* r = right.Get())
      engine::Tweens::LocalRotate(r, kRightOpen, kDoorTime).OnComplete(next);
    else
      next();
  });
}

// Touches neither the queue nor the camera, so it can run while another room is opening.
void HomeUnloackLogicRoom2OpenDoor::FastDoLogic(Room* room) {
  if (!room) return;
  room->SetLockCubeVisible(false);
  if (engine::Transform* l = leftDoor.Get()) l->SetLocalEulerAngles(kLeftOpen);
  if (engine::Transform* r = rightDoor.Get()) r->SetLocalEulerAngles(kRightOpen);
  room->ShowHomeTool();
}

}  // namespace game
