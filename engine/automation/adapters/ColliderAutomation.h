#pragma once
// Lets `tap` and `drag` aim at 3D colliders: the "collider" locator projects the centre of a
// node's collider through the main camera, as a player's finger would find it on screen. The
// tap then reaches the collider through the pointer like any touch, so whatever stands in
// front of it takes the tap, as it would for a player.
//
//   engine::ColliderAutomation::Attach(engine::AutomationDriver::Of(engine));
namespace engine {

class AutomationDriver;

class ColliderAutomation {
 public:
  static void Attach(AutomationDriver& driver);
};

}  // namespace engine
