#pragma once
// Scene controller of the first scripted day: the timeline plays the arrival, stops where the
// officer takes the card, lets the player scrub the check, and a tap on the trunk sends the car
// off in smoke. The day always ends in a win; it has no checkpoint queue and no level interface.
#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Routine.h"

namespace game {

class Map1 : public engine::Component {
 public:
  ENGINE_COMPONENT(Map1, void)
  static void Describe(engine::TypeBuilder<Map1>& t);

  // The timeline runs in frames of 60 a second; these frames are fixed by the day's script.
  static constexpr float FramesPerSecond = 60.0f;
  static constexpr float SliderStopFrame = 450;
  static constexpr float LeaveFrame = 650;

  static engine::Handle<Map1> Inst;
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

  // Timeline event: the end of the introduction.
  void ShowSliderUI();
  // The tap on the trunk: the car leaves and the day is won.
  static void SetTrunkIsClick();
  // From the interface; each does nothing without a live controller.
  static void SliderFrame(float per);
  static void ShowTrunkEffect();
  static void CloseTrunkEffect();

  bool trunkIsClick() const { return TrunkIsClick; }

 protected:
  void Start() override;

 private:
  void SetFrame(float frame);
  engine::Routine DelaySetCameraParent();
  engine::Routine CameraMove();
  engine::Routine CarMove();
  // The trunk opens once, and only once the check has begun: a tap while the car is still
  // arriving would otherwise decide the day before the player has seen the card.
  void TrunkTapped() {
    if (checking_ && !TrunkIsClick) SetTrunkIsClick();
  }

  int FrameValue = 0;
  bool TrunkIsClick = false;
  bool checking_ = false;
};

}  // namespace game
