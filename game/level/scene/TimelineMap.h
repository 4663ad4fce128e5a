#pragma once
// What the two scripted days share: the timeline that plays the arrival and stops where the
// officer takes the card, the slider that scrubs the check, the trunk hint at the far end, and the
// camera that follows the car when it drives off. Each day adds its screen and its ending.
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Routine.h"

namespace game {

class TimelineMap : public engine::Component {
 public:
  ENGINE_COMPONENT(TimelineMap, void)
  static void Describe(engine::TypeBuilder<TimelineMap>& t);

  // The timeline runs in frames of 60 a second; these frames are fixed by the days' script.
  static constexpr float FramesPerSecond = 60.0f;
  static constexpr float SliderStopFrame = 450;

  engine::Handle<engine::Animator> TrunkAnimator;
  engine::Handle<engine::GameObject> Trunk;
  engine::Handle<engine::GameObject> smoke1;
  engine::Handle<engine::GameObject> smoke2;
  engine::Handle<engine::Transform> cameraPos;
  engine::Handle<engine::Transform> policeCamerPos;
  engine::Handle<engine::Transform> carMoveCamera;
  engine::Handle<engine::Transform> car;
  engine::Handle<engine::PlayableDirector> map;
  int sliderMinFrame = 300;
  int sliderMaxFrame = 600;
  engine::Handle<engine::BoxCollider> carCollider;

  // Timeline event: the end of the introduction; the check begins on the day's screen.
  void ShowSliderUI();

  bool trunkIsClick() const { return TrunkIsClick; }

 protected:
  void Start() override;

  // The day's own screen, opened when the check begins.
  virtual void OpenDayScreen() = 0;
  // The day's answer to the first tap on the trunk during the check.
  virtual void OpenTrunk() = 0;
  // Called once the camera follows the car, as it drives off.
  virtual void OnCarMove() = 0;

  void SetFrame(float frame, bool IsPause = true);
  // `per` in [0, 1] along the slider's frames.
  void Scrub(float per);
  void ShowTrunkHint();
  void CloseTrunkHint();
  void StartCameraMove() { StartRoutine(CameraMove()); }
  // The car drives off to the left in three seconds; `arrived` follows the drive, car or not.
  void DriveCarAway(std::function<void()> arrived);

  bool TrunkIsClick = false;

 private:
  engine::Routine DelaySetCameraParent();
  engine::Routine CameraMove();
  engine::Routine CarMove();
  // The trunk opens once, and only once the check has begun: a tap while the car is still
  // arriving would otherwise decide the day before the player has seen the card.
  void TrunkTapped() {
    if (checking_ && !TrunkIsClick) OpenTrunk();
  }

  int FrameValue = 0;
  bool checking_ = false;
};

}  // namespace game
