#pragma once
// The no-internet overlay: once the device has been offline for about ten seconds it covers the
// game and takes every touch, and it goes as soon as the connection is back. Created with every
// level and kept under the Canvas for the rest of the run.
#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/ScreenBase.h"

namespace game {

using engine::Animator;

class NotNetwork : public ScreenBase<NotNetwork> {
 public:
  ENGINE_COMPONENT(NotNetwork, void)
  static void Describe(engine::TypeBuilder<NotNetwork>& t);

  SCREEN_ROOT(NotNetwork)
  SCREEN_NODE(mask)
  SCREEN_NODE_COMPONENT(mask, CanvasRenderer)
  SCREEN_NODE_COMPONENT(mask, Image)
  SCREEN_NODE(bg)
  SCREEN_NODE_COMPONENT(bg, CanvasRenderer)
  SCREEN_NODE_COMPONENT(bg, Image)
  SCREEN_NODE(hand)
  SCREEN_NODE_COMPONENT(hand, CanvasRenderer)
  SCREEN_NODE_COMPONENT(hand, Image)
  SCREEN_NODE_COMPONENT(hand, Animator)
  SCREEN_NODE(phone)
  SCREEN_NODE_COMPONENT(phone, CanvasRenderer)
  SCREEN_NODE_COMPONENT(phone, Image)
  SCREEN_NODE_COMPONENT(phone, Animator)
  SCREEN_NODE(body)
  SCREEN_NODE_COMPONENT(body, CanvasRenderer)
  SCREEN_NODE_COMPONENT(body, Image)
  SCREEN_NODE(sign)
  SCREEN_NODE_COMPONENT(sign, CanvasRenderer)
  SCREEN_NODE_COMPONENT(sign, Image)
  SCREEN_NODE_COMPONENT(sign, Animator)
  SCREEN_NODE(eye)
  SCREEN_NODE_COMPONENT(eye, CanvasRenderer)
  SCREEN_NODE_COMPONENT(eye, Image)

  // Seconds gathered towards the next check.
  float time = 0;
  static constexpr float GapTime = 1;
  static constexpr float ShowGapTime = 10;
  // Offline seconds counted while the overlay is hidden, one per failed check in a row.
  float NotReachableTime = 0;

 protected:
  void Update() override;
};

}  // namespace game
