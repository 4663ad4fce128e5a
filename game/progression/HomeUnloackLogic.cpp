#include "game/progression/HomeUnloackLogic.h"

#include "game/core/CameraManager.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/progression/Home.h"
#include "game/progression/HomeRole.h"
#include "game/progression/HomeUI.h"
#include "game/progression/Room.h"

namespace game {

void HomeUnloackLogic::BeginSequence(Room* room, engine::Transform* cameraPos, engine::Transform* smoke,
                                     std::function<void(std::function<void()>)> openDoor) {
  if (!room) return;
  room->SetLockCubeVisible(true);
  HomeRole::CanOp = false;
  CameraManager::StopUpdate = true;
  HomeUI::SetHideButtonVisible(false);
  engine::Handle<Room> roomHandle(room);
  engine::Handle<engine::Transform> smokeHandle(smoke);
  CameraManager::SetTarget(cameraPos, kCameraTime, [roomHandle, smokeHandle, openDoor] {
    Room* r = roomHandle.Get();
    if (!r) return;
    r->SetLockCubeVisible(false);
    if (engine::Transform* s = smokeHandle.Get()) s->gameObject()->SetActive(true);
    auto afterSmoke = [roomHandle, openDoor] {
      openDoor([roomHandle] {
        if (Room* opened = roomHandle.Get()) opened->ShowHomeTool();
        Home::CameraReset(kCameraTime, [] {
          HomeRole::CanOp = true;
          CameraManager::StopUpdate = false;
          HomeUI::SetHideButtonVisible(true);
        });
      });
    };
    // Without the scene's runner the smoke's pause is skipped rather than the door never opening.
    if (!DelayDoSomeThing::DoThing(kSmokeTime, afterSmoke)) afterSmoke();
  });
}

}  // namespace game
