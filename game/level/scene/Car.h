#pragma once
// A queued vehicle: its driver, its number plates, the spots that place the officer and the
// camera around it, and the moves, the window and the hand-over the scene drives while it is at
// the barrier. The boar and the flying saucer derive from it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "game/core/ED_Void.h"

namespace engine {
class BoxCollider;
class TextMesh;
}  // namespace engine

namespace game {

class Magnifying;
class Peaple;
class Scratch;

class Car : public engine::Component {
 public:
  ENGINE_COMPONENT(Car, void)
  static void Describe(engine::TypeBuilder<Car>& t);

  Car();

  static constexpr float kWheelTurnTime = 2.0f;
  static constexpr float kWindowTime = 0.5f;
  static constexpr float kCutPanelDelay = 1.0f;
  static constexpr float kShootWheelDepth = 2.5f;

  float ArrestCameraOffY = 0;
  float ArrestPeapleFromCameraOffZ = 0.75f;
  std::vector<engine::Handle<engine::Transform>> wheel;  // the third is the one the sniper shoots
  engine::Handle<engine::TextMesh> IDF;
  engine::Handle<engine::TextMesh> IDB;
  engine::Handle<engine::Transform> cutGroup;
  engine::Handle<engine::Transform> carcutDriverPos;
  engine::Handle<engine::Transform> ARole;
  engine::Handle<engine::Transform> ACamera;
  engine::Handle<engine::Transform> BRole;
  engine::Handle<engine::Transform> BCamera;
  engine::Handle<engine::Transform> window;
  engine::Handle<engine::Transform> windowDownPos;
  engine::Handle<engine::Transform> driverParent;
  engine::Handle<engine::Transform> trunkgameRolePos;
  engine::Handle<engine::Transform> trunkgameRoleCamerPos;
  engine::Handle<engine::Transform> FrontTrunkgameRolePos;
  engine::Handle<engine::Transform> FrontTrunkgameRoleCamerPos;
  engine::Handle<engine::Transform> bubblePos;
  engine::Vector3 CCameraPostion{0, 0, 0};
  engine::Vector3 CCameraRatotion{0, 0, 0};
  int matchNumber = 0;  // 0: the driver is guilty
  engine::Handle<Peaple> driver;
  std::vector<engine::Handle<Scratch>> carcutList;
  int carCutIndex = 0;

  virtual void SuperAwake() {}
  virtual void MoveTarget(engine::Transform* target, float time, float delay, bool IsGoAway, ED_Void finishCall);
  virtual void WindowDown();
  virtual void DriverJiazhaoAction();
  virtual void OutCarSomeThing() {}

  void Follow(engine::Transform* target, float time);
  void WindowDownFinish();
  void Arrest(engine::Transform* target);
  void Search(engine::Transform* target);
  void CarCut();
  void DoCarCut();
  void DriverShoukao();
  void DriverDoDialogue(bool IsCheakOver);
  void CheakSearchItem(Magnifying* magnify);
  engine::Transform* GetBubblePos() const { return bubblePos.Get(); }
  void OpenCollider();
  void ShowShootWheel();
  void HideShootWheel();
  void Roll();

  // The car's own plate, as the front and back plates show it.
  const std::string& Plate() const { return plate_; }
  bool IsDriverOut() const { return IsDriverOutCar; }
  // Whether this car's wheels are spinning now.
  bool WheelsSpinning() const;
  // A plate: two capital letters and three digits.
  std::string DrawPlate() const;

 protected:
  void Awake() override;
  // Puts the driver back in its seat pose for a move, in the state the move calls for.
  void SeatDriver(int state);
  void DriveTo(engine::Transform* target, float time, float delay, std::function<void()> arrived);

  bool IsDriverOutCar = false;

 private:
  void SpinWheels();
  void StopWheels();
  engine::Transform* ShootWheel() const;

  std::vector<std::string> Pattern;
  engine::Handle<engine::BoxCollider> boxCollider;
  std::vector<engine::Vector3> wheelRest_;
  std::string plate_;
};

}  // namespace game
