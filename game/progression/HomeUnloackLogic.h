#pragma once
// How a room opens: with its short cinematic on the day it opens, or at once when it was opened
// in an earlier run. The base does neither; the door variants do.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class Room;

class HomeUnloackLogic : public engine::Component {
 public:
  ENGINE_COMPONENT(HomeUnloackLogic, void)
  static void Describe(engine::TypeBuilder<HomeUnloackLogic>&) {}

  static constexpr float kCameraTime = 0.5f;
  static constexpr float kSmokeTime = 1.0f;
  static constexpr float kDoorTime = 0.25f;

  virtual void DoLogic(Room* /*room*/) {}
  virtual void FastDoLogic(Room* /*room*/) {}

 protected:
  // The parts both doors share: blocking walk, camera and Back at the start, the camera to the
  // door, the smoke; then `openDoor` with the call that ends the sequence.
  void BeginSequence(Room* room, engine::Transform* cameraPos, engine::Transform* smoke,
                     std::function<void(std::function<void()>)> openDoor);
};

}  // namespace game
