#pragma once
// The break-car screen: the bar of fallen parts laid over the machine, and the win rule.
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "game/core/ScreenBase.h"

namespace engine {
class Camera;
}

namespace game {

class BreakCarGame;

class BreakCarGameUI : public ScreenBase<BreakCarGameUI> {
 public:
  ENGINE_COMPONENT(BreakCarGameUI, void)
  static void Describe(engine::TypeBuilder<BreakCarGameUI>&) {}

  SCREEN_ROOT(BreakCarGameUI)
  SCREEN_ROOT_COMPONENT(BreakCarGameUI, RectTransform)
  SCREEN_NODE(icon)
  SCREEN_NODE_COMPONENT(icon, RectTransform)
  SCREEN_NODE_COMPONENT(icon, Image)
  SCREEN_NODE(progress)
  SCREEN_NODE_COMPONENT(progress, RectTransform)
  SCREEN_NODE_COMPONENT(progress, Image)
  SCREEN_NODE(mask)
  SCREEN_NODE_COMPONENT(mask, RectTransform)
  SCREEN_NODE_COMPONENT(mask, Image)
  SCREEN_NODE_COMPONENT(mask, Mask)
  SCREEN_NODE(content)
  SCREEN_NODE_COMPONENT(content, Image)
  SCREEN_NODE(progressValue)
  SCREEN_NODE_COMPONENT(progressValue, RectTransform)
  SCREEN_NODE_COMPONENT(progressValue, Text)

 public:
  engine::Handle<BreakCarGame> breakCg;
  engine::Vector2 maskSize{0, 0};
  float maskWidth = 0;
  bool IsOver = false;

  // The open screen, or a new one for this controller.
  static BreakCarGameUI* Create(BreakCarGame* breakCg);
  // A part fell: `nowValue` of `maxValue` are down.
  static void SetProgress(int nowValue, int maxValue);

  // The day is won once more than this many parts of `maxValue` have fallen.
  static int Threshold(int maxValue) { return static_cast<int>(static_cast<float>(maxValue) * WinShare); }

 protected:
  void Start() override;
  void OnClose() override;

 private:
  void PlaceOver(engine::RectTransform* node, engine::Transform* anchor, engine::Camera* uiCamera);
  static constexpr float WinShare = 0.7f;
  static constexpr float ResultTime = 2.0f;
};

}  // namespace game
