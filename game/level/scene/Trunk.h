#pragma once
// The rear trunk of a car: a door that glows when the officer stands at the back, opens once on a
// tap and decides by what lies below `TrunkGroup` what follows (the code case, the bomb, the
// shoot-out, the rescue, a plain passed check, or the loose items the player taps one by one).
// The car at the barrier's trunk is `Inst`; every static acts on it and does nothing without it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/time/Routine.h"

namespace engine {
class BoxCollider;
class OutlineHighlight;
}  // namespace engine

namespace game {

class Bomb;
class CodeCase;
class Item;
class Peaple;

class Trunk : public engine::Component, public engine::PhysicsListener {
 public:
  ENGINE_COMPONENT(Trunk, void)
  static void Describe(engine::TypeBuilder<Trunk>& t);

  // The tutorial's trunk step, and the day it belongs to.
  static constexpr int kHelpStep = 6;
  static constexpr int kHelpLevelId = 1002;
  static constexpr float kDoorTime = 0.5f;
  static constexpr float kGoBackDelay = 0.75f;
  static constexpr float kHelpSliderDelay = 0.5f;

  // Where the tutorial finger points at the trunk; may be empty.
  engine::Handle<engine::Transform> newhelp;
  // Parent of what lies in the trunk; the trunk's own object when not set.
  engine::Handle<engine::GameObject> TrunkGroup;
  float doorOpenAngle = 60;
  std::vector<engine::Handle<Item>> itemList;
  engine::Handle<Bomb> bomb;
  std::vector<engine::Handle<Peaple>> peapleList;
  engine::Handle<CodeCase> codecase;
  bool HasOpen = false;
  // Whether the door glows (the outline, when the template has one, follows it).
  bool outlineShown = false;

  // The trunk of the car at the barrier; none when that car has no rear trunk.
  static engine::Handle<Trunk> Inst;

  static void SetMainTrunk(Trunk* trunk);
  // Called by the slider on every change: true while the officer stands at the rear.
  static void SetOutlieVisible(bool able);
  static bool IsOpen();
  // Closes the open trunk, once.
  static void FinishAction();
  // One gunman of the current trunk is down; true when none is left standing.
  static bool PeapleDead();
  // One harmless item was taken.
  static void PickItem();
  static void HideAllItem();

  virtual void OutlieVisible(bool able);
  virtual void OpenDoor();
  void OpenDoorFinish();
  virtual void CloseDoor();
  void CloseDoorDoThing();
  void SetItemOutline(bool able);

  void OnMouseUpAsButton() override;

  int LivePeaple() const { return lastPeaple; }
  int ItemsLeft() const { return lastItemNumber; }
  bool IsClosed() const { return IsClose; }
  bool Tapped() const { return IsClick; }

 protected:
  void Awake() override;
  void Start() override;
  // The door's turn back to rest, the short way round.
  void TurnDoorShut(engine::Transform* door);

  engine::Handle<engine::OutlineHighlight> doorOutline;
  engine::Handle<engine::BoxCollider> Boxcollider;

 private:
  engine::Routine AllItemsTaken();

  bool IsCheakNewHelp = false;
  int lastItemNumber = 0;
  int lastPeaple = 0;
  bool IsClick = false;
  bool IsShowChooseButton = false;
  bool IsClose = true;
};

}  // namespace game
