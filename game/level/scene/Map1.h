#pragma once
// Scene controller of the first scripted day: the timeline plays the arrival, stops where the
// officer takes the card, lets the player scrub the check, and a tap on the trunk sends the car
// off in smoke. The day always ends in a win; it has no checkpoint queue and no level interface.
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/level/scene/TimelineMap.h"

namespace game {

class Map1 : public TimelineMap {
 public:
  ENGINE_COMPONENT(Map1, TimelineMap)
  static void Describe(engine::TypeBuilder<Map1>& t);

  static constexpr float LeaveFrame = 650;

  static engine::Handle<Map1> Inst;

  // The tap on the trunk: the car leaves and the day is won.
  static void SetTrunkIsClick();
  // From the interface; each does nothing without a live controller.
  static void SliderFrame(float per);
  static void ShowTrunkEffect();
  static void CloseTrunkEffect();

 protected:
  void Start() override;
  void OpenDayScreen() override;
  void OpenTrunk() override { SetTrunkIsClick(); }
  void OnCarMove() override;
};

}  // namespace game
