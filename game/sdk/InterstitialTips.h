#pragma once
// The countdown badge that warns the player three seconds before an idle-time interstitial: a
// ring that fills while the seconds left count down. Made once by the first level's set-up and
// kept under the scene's "Canvas" for the rest of the run.
#include <string>

#include "game/core/ScreenBase.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class InterstitialTips : public ScreenBase<InterstitialTips> {
 public:
  ENGINE_COMPONENT(InterstitialTips, void)
  static void Describe(engine::TypeBuilder<InterstitialTips>& t);

  SCREEN_ROOT(InterstitialTips)
  SCREEN_ROOT_COMPONENT(InterstitialTips, Canvas)
  SCREEN_NODE(bg)
  SCREEN_NODE_COMPONENT(bg, CanvasRenderer)
  SCREEN_NODE_COMPONENT(bg, Image)
  SCREEN_NODE(yuan)
  SCREEN_NODE_COMPONENT(yuan, CanvasRenderer)
  SCREEN_NODE_COMPONENT(yuan, Image)
  SCREEN_NODE(icon)
  SCREEN_NODE_COMPONENT(icon, CanvasRenderer)
  SCREEN_NODE_COMPONENT(icon, Image)
  SCREEN_NODE(value)
  SCREEN_NODE_COMPONENT(value, CanvasRenderer)
  SCREEN_NODE_COMPONENT(value, Text)
  SCREEN_NODE_COMPONENT(value, Outline)

  float MaxTime = 0;
  float nowTime = 0;

  // A shown badge is a countdown already running: asking again every frame changes nothing.
  static void ShowTips(float time);
  static void HideTips();

  // Seconds as the badge writes them: "3" for 3, "2.5" for 2.5.
  static std::string SecondsText(float seconds);

 protected:
  void Update() override;

 private:
  bool Counting();
};

}  // namespace game
