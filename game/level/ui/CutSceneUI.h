#pragma once
// A one-second cut between two shots: the screen fades to the mask, the caller changes the scene
// while it is covered, and the mask fades away again. Made on demand; it removes itself when done.
#include "game/core/ED_Void.h"
#include "game/core/ScreenBase.h"

namespace game {

class CutSceneUI : public ScreenBase<CutSceneUI> {
 public:
  ENGINE_COMPONENT(CutSceneUI, void)
  static void Describe(engine::TypeBuilder<CutSceneUI>&) {}

  SCREEN_ROOT(CutSceneUI)
  SCREEN_ROOT_COMPONENT(CutSceneUI, RectTransform)
  SCREEN_NODE(mask)
  SCREEN_NODE_COMPONENT(mask, RectTransform)
  SCREEN_NODE_COMPONENT(mask, CanvasRenderer)
  SCREEN_NODE_COMPONENT(mask, Image)

 public:
  static constexpr float FadeTime = 0.5f;

  // Fades in, calls `CallBack` once the screen is covered, fades out and closes. Without a fade
  // on screen it does nothing and the callback is dropped: the caller creates the fade first.
  static void Show(ED_Void CallBack);

 private:
  void FadeMask(float to);
};

}  // namespace game
