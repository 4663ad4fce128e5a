/*
 * Checks reachability about once per second of frame time and turns the `mask` node on or off by
 * the result. Successive failures add up in NotReachableTime; one success clears it.
 */
#include "game/core/NotNetwork.h"

#include "engine/core/TypeBuilder.h"
#include "engine/device/Device.h"
#include "engine/time/Time.h"

namespace game {

void NotNetwork::Describe(engine::TypeBuilder<NotNetwork>& t) {
  t.Field("time", &NotNetwork::time).Field("NotReachableTime", &NotNetwork::NotReachableTime);
}

void NotNetwork::Update() {
  time += engine::Time::deltaTime();
  if (time < GapTime) return;
  // The rest is carried over: however long the frame, one check at most.
  time -= GapTime;

  engine::GameObject* overlay = vqmask();
  if (engine::Device::Current().IsInternetReachable()) {
    NotReachableTime = 0;
    if (overlay && overlay->activeSelf()) overlay->SetActive(false);
    return;
  }
  if (!overlay || overlay->activeSelf()) return;
  NotReachableTime += GapTime;
  // One second per failed check: the tenth in a row brings 10 and shows the overlay.
  if (NotReachableTime >= ShowGapTime) {
    NotReachableTime = 0;
    overlay->SetActive(true);
  }
}

}  // namespace game
