#pragma once
// How a room opens: with its short cinematic on the day it opens, or at once when it was opened
// in an earlier run. The base does neither; the door variants do.
#include <deque>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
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

  // Tests: no opening running or waiting.
  static void ResetForNewRun();

 protected:
  // The parts both doors share: blocking walk, camera and Back at the start, the camera to the
  // door, the smoke; then `openDoor` with the call that ends the sequence.
  void BeginSequence(Room* room, engine::Transform* cameraPos, engine::Transform* smoke,
                     std::function<void(std::function<void()>)> openDoor);

 private:
  // Openings due on the same visit run one after the other: each moves the camera, and a second
  // camera move would cut the first short and leave its room shut.
  struct Waiting {
    engine::Handle<HomeUnloackLogic> logic;
    engine::Handle<Room> room;
  };
  static bool s_running;
  static std::deque<Waiting> s_waiting;
  static void RunNext();
};

}  // namespace game
