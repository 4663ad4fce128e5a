#pragma once
// One car of the speed trap: a traffic car that drives down the road at its own speed and wears
// a speed gauge once the laser has read it, or the police car that cuts into a lane to pull a car
// over. The controller launches, stops and resumes the cars; the car knows its own moves.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsListener.h"
#include "game/core/ED_Void.h"

namespace engine {
class BoxCollider;
class Collider;
class MeshCollider;
}  // namespace engine

namespace game {

class ScanCarUIItem;

class ScanCar : public engine::Component, public engine::PhysicsListener {
 public:
  ENGINE_COMPONENT(ScanCar, void)
  static void Describe(engine::TypeBuilder<ScanCar>& t);

  ScanCar();
  ~ScanCar() override;

  // World units a car covers per second for each unit of its speed.
  static constexpr float PacePerSpeed = 0.5f;
  static constexpr float WheelTurnTime = 0.5f;
  static constexpr float SideMoveTime = 0.5f;
  static constexpr float PullTime = 0.5f;
  // A pulled-over car stops this far ahead of the police car.
  static constexpr float PullGap = 10;
  static constexpr float OutDistance = 20;
  static constexpr float OutTime = 0.5f;
  static constexpr float HomeRunUp = 5;
  static constexpr float HomeTime = 0.5f;
  static constexpr float CarScale = 2;

  bool IsPolice = false;
  engine::Handle<engine::Transform> carTop;
  static constexpr int DefaultSpeed = 30;
  int Speed = DefaultSpeed;
  engine::Vector3 StartPos{0, 0, 0};
  engine::Handle<engine::MeshCollider> MeshCollider;
  engine::Handle<engine::BoxCollider> boxCollider;
  std::vector<engine::Handle<engine::Transform>> wheel;
  engine::Vector3 wheelRotaion{0, 0, 0};
  // The gauge over the car: made at the laser's first touch and kept for the car's whole life.
  std::unique_ptr<ScanCarUIItem> speed;
  bool IsUpdate = false;

  void Move(float Z, bool IsGoOn);
  void Reset();
  void CreateSpeedUi();
  void Stop();
  void HideAll();
  void InterceptCar(ScanCar* car);
  void MoveOut(ED_Void finish);
  void MoveToStartPos(ED_Void finish);
  void SetBoxColliderVisible(bool able);
  void ClearSpeed();

  // The tween id of the wheel spin; the drive's id is the car's transform.
  std::string WheelId() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void GiveBodyCollider();
  void OnContact(engine::Collider* other);
  void StopWheels();
};

}  // namespace game
