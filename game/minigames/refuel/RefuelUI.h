#pragma once
// The refuelling screen: a bar with a target zone. Holding a finger down runs the cursor along the
// bar, slowly at first and fastest at the end, while the jerrycan tilts and pours; lifting it with
// the cursor inside the zone fills the tank. Outside the zone, or running to the bar's end, costs
// only a moment.
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "game/core/ScreenBase.h"

namespace game {

class Refuel;

class RefuelUI : public ScreenBase<RefuelUI> {
 public:
  ENGINE_COMPONENT(RefuelUI, void)
  static void Describe(engine::TypeBuilder<RefuelUI>& t);

  SCREEN_ROOT(RefuelUI)
  SCREEN_ROOT_COMPONENT(RefuelUI, RectTransform)
  SCREEN_NODE(progress)
  SCREEN_NODE_COMPONENT(progress, RectTransform)
  SCREEN_NODE_COMPONENT(progress, CanvasRenderer)
  SCREEN_NODE_COMPONENT(progress, Image)
  SCREEN_NODE(content)
  SCREEN_NODE_COMPONENT(content, RectTransform)
  SCREEN_NODE(cursor)
  SCREEN_NODE_COMPONENT(cursor, RectTransform)
  SCREEN_NODE_COMPONENT(cursor, CanvasRenderer)
  SCREEN_NODE_COMPONENT(cursor, Image)
  SCREEN_NODE(right1)
  SCREEN_NODE_COMPONENT(right1, RectTransform)
  SCREEN_NODE(right2)
  SCREEN_NODE_COMPONENT(right2, RectTransform)
  SCREEN_NODE(textbg)
  SCREEN_NODE_COMPONENT(textbg, RectTransform)
  SCREEN_NODE_COMPONENT(textbg, CanvasRenderer)
  SCREEN_NODE_COMPONENT(textbg, Image)

 public:
  // One run of the cursor along the bar.
  static constexpr float RunTime = 2;
  // The jerrycan's tilt to pour and back.
  static constexpr float TiltTime = 0.25f;
  // The stream's shape is let go this long after it shows (unscaled time).
  static constexpr float StreamDelay = 0.25f;
  // The pause after a wrong release.
  static constexpr float WrongTime = 0.5f;
  // The cap's spin up on a full tank: where it rises to, its turn and how long both take.
  static constexpr float CapUpY = 1.178f;
  static constexpr float CapTurns = 720;
  static constexpr float CapTime = 1.5f;

  float MaxWidth = 0;
  bool CanOp = true;
  bool IsMouseDown = false;
  engine::Vector3 cursorPos{0, 0, 0};
  engine::Handle<Refuel> refuel;

  // The open screen, or a new one for `refuel`.
  static RefuelUI* Create(Refuel* refuel);

  void CursorStartMove();
  void CursorStopMove();
  void ResetCursor();
  void ResetYoutong();

  // Whether a cursor at local x `x` stops inside the zone (both edges count).
  bool InZone(float x);

 protected:
  void Start() override;
  void Update() override;
  void OnClose() override;

 private:
  void Pour();
  void Full();
};

}  // namespace game
