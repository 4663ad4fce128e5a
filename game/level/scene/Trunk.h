#pragma once
// The rear trunk of the car at the barrier: what lies in it and whether it has been opened. The
// opening, the items and the trunk games build on this; the scene needs who is inside.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class Peaple;

class Trunk : public engine::Component {
 public:
  ENGINE_COMPONENT(Trunk, void)
  static void Describe(engine::TypeBuilder<Trunk>& t);

  // The trunk of the car at the barrier; none when that car has no rear trunk.
  static engine::Handle<Trunk> Inst;

  // Parent of what lies in the trunk; the trunk's own object when not set.
  engine::Handle<engine::GameObject> TrunkGroup;
  std::vector<engine::Handle<Peaple>> peapleList;
  bool HasOpen = false;

  static bool IsOpen();
  // One person in the current trunk is down; true when none is left standing.
  static bool PeapleDead();
  // The open trunk is put away before a decision.
  static void FinishAction();
  // The outline that tells the trunk can be tapped; an opened trunk keeps it off.
  static void SetOutlieVisible(bool able);
  bool outlineShown = false;
  void OpenDoorFinish();

  int LivePeaple() const { return lastPeaple; }

 protected:
  void Awake() override;

 private:
  int lastPeaple = 0;
};

}  // namespace game
