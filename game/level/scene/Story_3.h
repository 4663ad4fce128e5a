#pragma once
// The ambush: the car drives into a trap, three police cars close in, the car explodes, smoke
// rises over the wreck and the day is won.
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/level/scene/Story.h"

namespace game {

class Story_3 : public Story {
 public:
  ENGINE_COMPONENT(Story_3, Story)
  static void Describe(engine::TypeBuilder<Story_3>& t);

  // The timings of the scene, counted from Play.
  static constexpr float kStartDelay = 0.5f;
  static constexpr float kCarMoveTime = 2.0f;
  static constexpr float kBoomDelay = 1.25f;
  static constexpr float kSmokeDelay = 2.5f;
  static constexpr float kResultDelay = 1.0f;
  static constexpr float kBoomForce = 500;
  static constexpr float kBoomRadius = 100;

  engine::Handle<engine::Transform> car1, car2, car3;
  engine::Handle<engine::Transform> pos1, pos2, pos3;
  engine::Handle<engine::Transform> smoke1, smoke2, smoke3, smoke4;
  engine::Handle<engine::Transform> carBreak;
  engine::Handle<engine::Transform> cameraPos1;
  engine::Handle<engine::Transform> ManCarPos;
  engine::Handle<engine::Transform> boom;
  float cameraMoveTime = 3;
  float cameraRationTime = 2;
  static constexpr float carMoveTime = 0.25f;

  void Play(Car* car) override;

 private:
  void Trap(Car* car);
  void Explode(Car* car);
  void Smoke();
  void BoomCar(engine::Transform* car);
};

}  // namespace game
