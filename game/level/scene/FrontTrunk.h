#pragma once
// The hood of a car whose driver needs refuelling or an engine repair. It smokes while it waits,
// glows when the officer stands at the front, opens once on a tap and walks the officer and the
// camera to the props under it; when the last hood game is done the hood check passes, the hood
// closes and officer, camera and interface return. The car at the barrier's hood is `Inst`.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsListener.h"

namespace engine {
class BoxCollider;
class OutlineHighlight;
}  // namespace engine

namespace game {

class Car;
class MaintenanceEngine;
class Refuel;

class FrontTrunk : public engine::Component, public engine::PhysicsListener {
 public:
  ENGINE_COMPONENT(FrontTrunk, void)
  static void Describe(engine::TypeBuilder<FrontTrunk>& t);

  static constexpr float kDoorTime = 0.5f;
  static constexpr float kReturnTime = 0.5f;

  // The hood of the car at the barrier; none when its driver needs no hood game.
  static engine::Handle<FrontTrunk> Inst;

  engine::Handle<engine::GameObject> smoke;
  engine::Handle<Refuel> refuel;
  engine::Handle<MaintenanceEngine> maintenanceEngine;
  float doorOpenAngle = -60;
  // Hood games still to finish.
  int gameNumber = 0;
  // Whether the hood glows (the outline, when the template has one, follows it).
  bool outlineShown = false;

  static void SetMainTrunk(Car* car);
  // Called by the slider on every change: true while the officer stands at the front.
  static void SetOutlieVisible(bool able);
  static void CloseAllGame();
  // One hood game is done.
  static void GameFinish();
  // The same, sent by a prop's clip or signal to its own hood; another car's hood is not asked.
  void PropGameFinish();
  // Closes the hood once its check has passed.
  static void FinishAction();
  static bool IsFinish();

  void OutlieVisible(bool able);
  virtual void OpenDoor();
  virtual void CloseDoor();
  void OnMouseUpAsButton() override;

  bool Tapped() const { return IsClick; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void UseGame();
  void OfficerBack();

  bool IsClick = false;
  engine::Handle<engine::OutlineHighlight> doorOutline;
  engine::Handle<engine::BoxCollider> Boxcollider;
  bool UseJiayou = false;
  bool UseWeixiuYinqing = false;
  bool IsShowChooseButton = false;
  // The hood is playing its games (open, not yet passed) / has started closing.
  bool playing_ = false;
  bool closing_ = false;
};

}  // namespace game
