#pragma once
// Scene controller of the second scripted day: the timeline plays the arrival and stops for the
// check; a tap on the trunk offers the cash in it, and the arrest plays the handcuffs, the camera
// and the car's departure on the timeline before the win. No checkpoint queue, no level interface.
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "game/level/scene/TimelineMap.h"

namespace game {

class Map2 : public TimelineMap {
 public:
  ENGINE_COMPONENT(Map2, TimelineMap)
  static void Describe(engine::TypeBuilder<Map2>& t);

  static constexpr float ArrestFrame = 650;

  static engine::Handle<Map2> Inst;
  engine::Handle<engine::Animator> offenderAnimator;
  engine::Handle<engine::GameObject> money;
  engine::Handle<engine::GameObject> offenderShoukao;

  // Timeline event.
  void CloseOffenderAnimator();
  // The tap on the trunk: offers the take button.
  static void SetTrunkIsClick();
  // From the interface; each does nothing without a live controller.
  static void SliderFrame(float per);
  static void ShowTrunkEffect();
  static void CloseTrunkEffect();
  static void SetShoukao();
  static void HideMoney();

 protected:
  void Start() override;
  void OpenDayScreen() override;
  void OpenTrunk() override { SetTrunkIsClick(); }
  void OnCarMove() override { DriveCarAway(nullptr); }

 private:
  engine::Routine ShowGameResult();
  void StartShowGameResult() { StartRoutine(ShowGameResult()); }
};

}  // namespace game
