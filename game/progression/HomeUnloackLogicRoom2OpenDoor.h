/*
 * Declares the two-leaf door, whose transforms are held by handles and registered as fields
 * through Describe.
 */
#pragma once
// A double door that swings open both ways.
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/progression/HomeUnloackLogic.h"

namespace game {

class HomeUnloackLogicRoom2OpenDoor : public HomeUnloackLogic {
 public:
  ENGINE_COMPONENT(HomeUnloackLogicRoom2OpenDoor, HomeUnloackLogic)
  static void Describe(engine::TypeBuilder<HomeUnloackLogicRoom2OpenDoor>& t);

  // Local Euler angles in degrees, used by both the animated and the instant opening, so the two
  // end in the same pose. Half a turn either way about y is the same final orientation.
  static constexpr engine::Vector3 kLeftOpen{0, 180, 0};
  static constexpr engine::Vector3 kRightOpen{0, -180, 0};

  engine::Handle<engine::Transform> leftDoor;
  engine::Handle<engine::Transform> rightDoor;
  engine::Handle<engine::Transform> cameraPos;
  engine::Handle<engine::Transform> smoke;

  void DoLogic(Room* room) override;
  void FastDoLogic(Room* room) override;
};

}  // namespace game
