#pragma once
// Scene controller of the second scripted day: the timeline plays the arrival and stops for the
// check; a tap on the trunk offers the cash in it, and the arrest plays the handcuffs, the camera
// and the car's departure on the timeline before the win. No checkpoint queue, no level interface.
#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Routine.h"

namespace game {

class Map2 : public engine::Component {
 public:
  ENGINE_COMPONENT(Map2, void)
  static void Describe(engine::TypeBuilder<Map2>& t);

  // The timeline runs in frames of 60 a second; these frames are fixed by the day's script.
  static constexpr float FramesPerSecond = 60.0f;
  static constexpr float SliderStopFrame = 450;
  static constexpr float ArrestFrame = 650;

  static engine::Handle<Map2> Inst;
  engine::Handle<engine::Animator> TrunkAnimator;
  engine::Handle<engine::Animator> offenderAnimator;
  engine::Handle<engine::GameObject> Trunk;
  engine::Handle<engine::GameObject> smoke1;
  engine::Handle<engine::GameObject> smoke2;
  engine::Handle<engine::GameObject> money;
  engine::Handle<engine::GameObject> offenderShoukao;
  engine::Handle<engine::Transform> cameraPos;
  engine::Handle<engine::Transform> policeCamerPos;
  engine::Handle<engine::Transform> carMoveCamera;
  engine::Handle<engine::Transform> car;
  engine::Handle<engine::PlayableDirector> map;
  int sliderMinFrame = 300;
  int sliderMaxFrame = 600;
  engine::Handle<engine::BoxCollider> carCollider;

  // Timeline events.
  void ShowSliderUI();
  void CloseOffenderAnimator();
  // The tap on the trunk: offers the take button.
  static void SetTrunkIsClick();
  // From the interface; each does nothing without a live controller.
  static void SliderFrame(float per);
  static void ShowTrunkEffect();
  static void CloseTrunkEffect();
  static void SetShoukao();
  static void HideMoney();

  bool trunkIsClick() const { return TrunkIsClick; }

 protected:
  void Start() override;

 private:
  void SetFrame(float frame, bool IsPause);
  engine::Routine DelaySetCameraParent();
  engine::Routine CameraMove();
  engine::Routine CarMove();
  engine::Routine ShowGameResult();
  // The trunk opens once, and only once the check has begun: a tap while the car is still
  // arriving would otherwise decide the day before the player has seen the card.
  void TrunkTapped() {
    if (checking_ && !TrunkIsClick) SetTrunkIsClick();
  }
  void StartCameraMove() { StartRoutine(CameraMove()); }
  void StartShowGameResult() { StartRoutine(ShowGameResult()); }

  int FrameValue = 0;
  bool TrunkIsClick = false;
  bool checking_ = false;
};

}  // namespace game
