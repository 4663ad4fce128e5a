#pragma once
// The tutorial overlay: it clones its finger onto the control of the current step, animates it,
// and when the player has used the control marks the step done and starts the one after it. It
// also keeps one "3D" finger of its own, pointed at scene objects or interface positions by the
// callers that decide when to show and hide it. Created at every level load and kept for the run.
#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/ui/UiEvent.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/ScreenBase.h"
#include "game/level/ui/CheakNewHelp.h"

namespace game {

class NewHelp : public ScreenBase<NewHelp> {
 public:
  ENGINE_COMPONENT(NewHelp, void)
  static void Describe(engine::TypeBuilder<NewHelp>& t);

  SCREEN_ROOT(NewHelp)
  SCREEN_ROOT_COMPONENT(NewHelp, RectTransform)
  SCREEN_NODE(mask)
  SCREEN_NODE_COMPONENT(mask, RectTransform)
  SCREEN_NODE_COMPONENT(mask, CanvasRenderer)
  SCREEN_NODE_COMPONENT(mask, Image)
  SCREEN_NODE(finger)
  SCREEN_NODE_COMPONENT(finger, RectTransform)
  SCREEN_NODE_COMPONENT(finger, CanvasRenderer)
  SCREEN_NODE_COMPONENT(finger, Image)
  SCREEN_NODE_COMPONENT(finger, Canvas)

 public:
  engine::Vector3 fingerMaxScale{1.2f, 1.2f, 1.2f};
  engine::Vector3 fingerMinScale{1, 1, 1};
  // The clone on the current step's control, or none.
  engine::Handle<engine::GameObject> finger;
  // The current step, or none.
  engine::Handle<CheakNewHelp> cheak;
  static constexpr const char* USERKEY = "newhelp";

  // Starts a step, after its delay; it is shown whatever its key says.
  static void SetFinger(CheakNewHelp* cheak);
  // The overlay's own finger over a scene object, with an effect.
  static void SetFinger3D(engine::Transform* target, CheakNewHelp::MoveType MoveType);
  // The overlay's own finger gliding from one scene object to another, over and over.
  static void SetFinger3D(engine::Transform* target, engine::Transform* moveTarget, float time);
  // The same between two interface positions of the overlay.
  static void SetFinger3D(const engine::Vector3& target, const engine::Vector3& moveTarget, float time);
  static void HideFinger3D();

 protected:
  void Awake() override;
  void OnClose() override;

 private:
  void ShowFinger(CheakNewHelp* step);
  void DoFingerEffect(engine::Transform* t, CheakNewHelp::MoveType type);
  void FingerClickEffect(engine::Transform* t);
  void FingerDragLeftEffect(engine::Transform* t);
  void FingerDragRightEffect(engine::Transform* t);
  void FingerDragDownEffect(engine::Transform* t);
  void FingerClickAction();
  void FingerToggleAction(bool able);
  void FingerSliderAction(float value);
  void Hide();

  void Listen(CheakNewHelp* step);
  void StopListening();
  void DropFinger();
  // Where the 3D finger starts: reset, shown and placed at an interface position.
  engine::Transform* PlaceFinger3D(const engine::Vector2& anchored);
  engine::Vector2 InterfacePos(engine::Transform* target);

  static constexpr float ClickTime = 0.25f;
  static constexpr float DragTime = 1;
  static constexpr float DragDistance = 225;
  static constexpr float GrowBy = 0.2f;
  // Step 8 teaches dragging the slider back out of the trunk band; the others teach either end.
  static constexpr int SliderBackSign = 8;
  static constexpr float SliderHigh = 0.8f;
  static constexpr float SliderLow = 0.2f;

  // The one control listened to for the current step.
  engine::Connection listening_;
};

}  // namespace game
