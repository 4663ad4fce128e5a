#pragma once
// A single door that turns to its open rotation through the full stated angle.
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/progression/HomeUnloackLogic.h"

namespace game {

class HomeUnloackLogicRoom3OpenDoor : public HomeUnloackLogic {
 public:
  ENGINE_COMPONENT(HomeUnloackLogicRoom3OpenDoor, HomeUnloackLogic)
  static void Describe(engine::TypeBuilder<HomeUnloackLogicRoom3OpenDoor>& t);

  engine::Handle<engine::Transform> door;
  engine::Handle<engine::Transform> cameraPos;
  engine::Handle<engine::Transform> smoke;
  engine::Vector3 doorRotate{0, 450, 0};

  void DoLogic(Room* room) override;
  void FastDoLogic(Room* room) override;
};

}  // namespace game
