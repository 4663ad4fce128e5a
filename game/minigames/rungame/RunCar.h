#pragma once
// The driving of one car in the chase, either role: the player's police car, which runs on its
// own and is steered sideways by dragging, or the fleeing car, which follows the path's
// waypoints. Both run along world +z; a crash slows a car for a while and makes it flash.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {
class Rigidbody;
}

namespace game {

class AiPath;
class CarColor;

class RunCar : public engine::Component {
 public:
  ENGINE_COMPONENT(RunCar, void)
  static void Describe(engine::TypeBuilder<RunCar>& t);

  static constexpr float MinZSpeed = 20;
  // The police car closes the starting gap in this many seconds (without crashes).
  static constexpr float CatchTime = 5;
  // The catch: the fleeing car's tail this close to the police car's front, along z only.
  static constexpr double CatchGap = 0.1;
  // A drag across the whole screen moves the police car this many road widths.
  static constexpr float SteerPerScreen = 1.5f;
  // The chase body turns about x only (rotation about y and z frozen).
  static constexpr int BodyConstraints = 96;
  static constexpr float WheelTurnTime = 0.3f;
  // Heavy enough that a barrier gives way and the car hardly notices.
  static constexpr float BodyMass = 1500;

  bool IsRole = false;
  float NormalSpeed = 30;
  float ZSpeed = 0;
  float XSpeed = 0;
  float minZSpeedTime = 0;
  bool IsMove = false;
  engine::Handle<engine::Rigidbody> rigi;
  engine::Handle<AiPath> aiPath;
  engine::Handle<engine::Transform> target;
  engine::Handle<RunCar> other;
  std::vector<engine::Handle<CarColor>> carColorList;
  engine::Handle<engine::Transform> CarHead;
  engine::Handle<engine::Transform> CarTail;
  engine::Handle<engine::Transform> runGame_cameraPos;
  engine::Handle<engine::Transform> runGame_rolePos;
  engine::Vector3 pos{0, 0, 0};
  engine::Vector3 mousePos{0, 0, 0};
  engine::Vector3 mouseMovePos{0, 0, 0};
  bool IsMouseDowm = false;

  void SetData(AiPath* path);
  void StartMove(RunCar* otherCar);
  void StopMove();
  void Crash(float time);
  void ReachedEffect();

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool CheakCatch();
  void Steer();
  void FollowPath(float dt);
  void TakeNextTarget();
  void CountDownSlowDown(float dt);
  void EndSlowDown();
  void SetFlash(bool on);
  void SpinWheels();
};

}  // namespace game
