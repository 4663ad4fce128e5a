#pragma once
// The curtain of the skin house: it slides over the view, the camera and the skin row change
// places behind it, and it slides away again.
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "game/core/ED_Void.h"
#include "game/core/ScreenBase.h"

namespace game {

class SkinHouseUI : public ScreenBase<SkinHouseUI> {
 public:
  ENGINE_COMPONENT(SkinHouseUI, void)
  static void Describe(engine::TypeBuilder<SkinHouseUI>&) {}

  SCREEN_ROOT(SkinHouseUI)
  SCREEN_ROOT_COMPONENT(SkinHouseUI, RectTransform)
  SCREEN_NODE(bg)
  SCREEN_NODE_COMPONENT(bg, RectTransform)
  SCREEN_NODE_COMPONENT(bg, Image)
  SCREEN_NODE(bottom)
  SCREEN_NODE(left)
  SCREEN_NODE(right)

  static constexpr float moveTime = 0.5f;
  static constexpr float moveWaitTime = 0.5f;

  ED_Void FinishCall;
  engine::Handle<engine::Transform> cameraPos;
  engine::Handle<engine::Transform> rolePos;
  engine::Vector3 cameraAngles{0, 0, 0};

  // Makes the curtain screen on first use and runs the opening.
  static SkinHouseUI* Create(ED_Void _FinishCall, engine::Transform* _cameraPos, engine::Transform* _rolePos);
  // Runs the closing; nothing without a curtain screen.
  static void Close(ED_Void finishCall);

 private:
  void Open();
  void DoClose(ED_Void finishCall);
  void Slide(engine::GameObject* marker, ED_Void done);
  void Later(ED_Void call);
  float MarkerX(engine::GameObject* marker);
};

}  // namespace game
