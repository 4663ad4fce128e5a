#pragma once
// The sniper's scope screen: a press brings the scope up, a drag aims, the release fires through
// the crosshair. A miss costs only the shot; a hit on the marked wheel ends the game.
#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "game/core/ScreenBase.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

using engine::Animator;

class SnipeUI : public ScreenBase<SnipeUI> {
 public:
  ENGINE_COMPONENT(SnipeUI, void)
  static void Describe(engine::TypeBuilder<SnipeUI>& t);

  SCREEN_ROOT(SnipeUI)
  SCREEN_ROOT_COMPONENT(SnipeUI, RectTransform)
  SCREEN_NODE(center)
  SCREEN_NODE_COMPONENT(center, RectTransform)
  SCREEN_NODE_COMPONENT(center, CanvasRenderer)
  SCREEN_NODE_COMPONENT(center, Image)
  SCREEN_NODE(bottom)
  SCREEN_NODE_COMPONENT(bottom, Image)
  SCREEN_NODE(top)
  SCREEN_NODE_COMPONENT(top, Image)
  SCREEN_NODE(left)
  SCREEN_NODE_COMPONENT(left, Image)
  SCREEN_NODE(right)
  SCREEN_NODE_COMPONENT(right, Image)
  SCREEN_NODE(textbg)
  SCREEN_NODE_COMPONENT(textbg, Image)
  SCREEN_NODE(help)
  SCREEN_NODE_COMPONENT(help, Image)
  SCREEN_NODE(finger)
  SCREEN_NODE_COMPONENT(finger, Image)
  SCREEN_NODE_COMPONENT(finger, Animator)

 public:
  // The shot reaches this far.
  static constexpr float ShotRange = 100;
  // A drag over the whole screen turns the view this many degrees.
  static constexpr float YawPerScreen = 50;
  static constexpr float PitchPerScreen = -30;

  SnipeUI() { Canop = true; }

  engine::Handle<engine::Camera> uiCamera;
  int layerMask = 0;
  engine::Vector3 mouseDown{0, 0, 0};
  engine::Vector3 mouseMove{0, 0, 0};
  engine::Vector3 rotation{0, 0, 0};
  bool Canop = true;
  bool SightingFinish = false;

  static SnipeUI* Create();

 protected:
  void Start() override;
  void Update() override;
  void OnClose() override;

 private:
  void Press();
  void Aim();
  void Release();
  void Fire();
  // The crosshair off, the camera back in the recorded view and the rifle lowered; input resumes
  // when the rifle is down.
  void StandDown();
  engine::Vector2 CrosshairScreenPoint();
};

}  // namespace game
