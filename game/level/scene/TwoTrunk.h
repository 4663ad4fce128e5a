#pragma once
// A van's rear trunk: two side-hinged doors. The component sits on one door and swings the other
// with it; the door's own open angle is not used.
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/level/scene/Trunk.h"

namespace game {

class TwoTrunk : public Trunk {
 public:
  ENGINE_COMPONENT(TwoTrunk, Trunk)
  static void Describe(engine::TypeBuilder<TwoTrunk>& t);

  static constexpr float kSwing = 90;

  engine::Handle<engine::Transform> otherDoor;
  engine::Handle<engine::OutlineHighlight> otherdoorOutline;

  void OutlieVisible(bool able) override;
  void OpenDoor() override;
  void CloseDoor() override;
};

}  // namespace game
