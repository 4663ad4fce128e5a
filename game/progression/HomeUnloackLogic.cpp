/*
 * Plays the openings of rooms one at a time. A door variant's DoLogic calls BeginSequence, which
 * either queues the request or blocks the player, the camera and the home buttons, moves the
 * camera and shows the smoke, then hands over to the variant's door step. The call given to that
 * step shows the room's tool, brings the camera back, lifts the blocks and lets RunNext start the
 * next opening.
 */
#include "game/progression/HomeUnloackLogic.h"

#include "engine/core/Statics.h"
#include "game/core/CameraManager.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/progression/Home.h"
#include "game/progression/HomeRole.h"
#include "game/progression/HomeUI.h"
#include "game/progression/Room.h"

namespace game {

bool HomeUnloackLogic::s_running = engine::Statics::Initial("HomeUnloackLogic::s_running", HomeUnloackLogic::s_running, false);
std::deque<HomeUnloackLogic::Waiting> HomeUnloackLogic::s_waiting =
    engine::Statics::Initial("HomeUnloackLogic::s_waiting", HomeUnloackLogic::s_waiting, std::deque<Waiting>{});

void HomeUnloackLogic::ResetForNewRun() {
  s_running = false;
  s_waiting.clear();
}

// The flag is cleared first because DoLogic comes back into BeginSequence, which would otherwise
// queue the same room again. Entries whose logic or room has died are skipped, and at most one is
// started.
void HomeUnloackLogic::RunNext() {
  s_running = false;
  while (!s_waiting.empty()) {
    Waiting next = s_waiting.front();
    s_waiting.pop_front();
    HomeUnloackLogic* logic = next.logic.Get();
    Room* room = next.room.Get();
    if (logic && room) return logic->DoLogic(room);
  }
}

void HomeUnloackLogic::BeginSequence(Room* room, engine::Transform* cameraPos, engine::Transform* smoke,
                                     std::function<void(std::function<void()>)> openDoor) {
  if (!room) return;
  if (s_running) {
    s_waiting.push_back({this, room});
    // A waiting room shows its lock cube, so it looks shut until its turn.
    room->SetLockCubeVisible(true);
    return;
  }
  s_running = true;
  room->SetLockCubeVisible(true);
  HomeRole::CanOp = false;
  CameraManager::StopUpdate = true;
  HomeUI::SetHideButtonVisible(false);
  engine::Handle<Room> roomHandle(room);
  engine::Handle<engine::Transform> smokeHandle(smoke);
  CameraManager::SetTarget(cameraPos, kCameraTime, [roomHandle, smokeHandle, openDoor] {
    Room* r = roomHandle.Get();
    if (!r) return RunNext();
    r->SetLockCubeVisible(false);
    if (engine::Transform* s = smokeHandle.Get()) s->gameObject()->SetActive(true);
    auto afterSmoke = [roomHandle, openDoor] {
      openDoor([roomHandle] {
        if (Room* opened = roomHandle.Get()) opened->ShowHomeTool();
        Home::CameraReset(kCameraTime, [] {
          HomeRole::CanOp = true;
          CameraManager::StopUpdate = false;
          HomeUI::SetHideButtonVisible(true);
          // Comes last: the next opening sets the same blocks again, and lifting them after it had
          // begun would leave it unprotected.
          RunNext();
        });
      });
    };
    // Without the scene's runner the smoke's pause is skipped rather than the door never opening.
    if (!DelayDoSomeThing::DoThing(kSmokeTime, afterSmoke)) afterSmoke();
  });
}

}  // namespace game
