#pragma once
// The first screen of a run: a bar whose round head travels to the right, with a little car,
// while the publisher SDK starts. The bar is not tied to real progress: it runs to 60 % in 5 s
// and waits there; once the SDK lets the game start it runs out in 1 s and the screen closes.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "game/core/ScreenBase.h"

namespace game {

using engine::Animator;

class LoadingUI : public ScreenBase<LoadingUI> {
 public:
  ENGINE_COMPONENT(LoadingUI, void)
  static void Describe(engine::TypeBuilder<LoadingUI>& t);

  SCREEN_ROOT(LoadingUI)
  SCREEN_NODE(bg)
  SCREEN_NODE_COMPONENT(bg, CanvasRenderer)
  SCREEN_NODE_COMPONENT(bg, Image)
  SCREEN_NODE(progress)
  SCREEN_NODE_COMPONENT(progress, CanvasRenderer)
  SCREEN_NODE_COMPONENT(progress, Image)
  SCREEN_NODE(mask)
  SCREEN_NODE_COMPONENT(mask, RectTransform)
  SCREEN_NODE_COMPONENT(mask, CanvasRenderer)
  SCREEN_NODE_COMPONENT(mask, Image)
  SCREEN_NODE_COMPONENT(mask, Mask)
  SCREEN_NODE(content)
  SCREEN_NODE_COMPONENT(content, CanvasRenderer)
  SCREEN_NODE_COMPONENT(content, Image)
  SCREEN_NODE(circle)
  SCREEN_NODE_COMPONENT(circle, RectTransform)
  SCREEN_NODE_COMPONENT(circle, CanvasRenderer)
  SCREEN_NODE_COMPONENT(circle, Image)
  SCREEN_NODE(car)
  SCREEN_NODE_COMPONENT(car, Animator)
  SCREEN_NODE(body)
  SCREEN_NODE_COMPONENT(body, Image)
  SCREEN_NODE(wheel1)
  SCREEN_NODE_COMPONENT(wheel1, Image)
  SCREEN_NODE(wheel2)
  SCREEN_NODE_COMPONENT(wheel2, Image)
  SCREEN_NODE(smoke)
  SCREEN_NODE_COMPONENT(smoke, Image)
  SCREEN_NODE_COMPONENT(smoke, Animator)

  // The bar's end (the head as placed in the template) and start (the mask's left edge).
  float CireleMaxX = 0;
  float CireleMinX = 0;
  float CireleWidthHalf = 0;
  engine::Vector2 size{0, 0};
  static constexpr float ProgressTime = 5;
  static constexpr float ProgressMax = 0.6f;
  engine::Vector3 circlePos{0, 0, 0};
  std::string progressId = "LoadingUIProgress";

  static constexpr float kFinishTime = 1;

  // The SDK has let the game start: the home and the saved level are made while the bar runs out.
  static void StartGame();

 protected:
  void Awake() override;

 private:
  void UpdateProgress();
  void MoveHead(float x);
};

}  // namespace game
