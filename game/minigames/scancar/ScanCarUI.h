#pragma once
// The speed-trap screen: the catch bar, the pull-over and spike buttons, a speed gauge over every
// car the laser has read, the limit marker over its point of the road, the right and wrong
// banners and the drag hint. It counts the catches and starts the win.
#include <memory>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "game/core/ED_Void.h"
#include "game/core/ScreenBase.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

namespace game {

class ButtonSoundEffect;
class ScanCar;
class ScanCarUIItem;

class ScanCarUI : public ScreenBase<ScanCarUI> {
 public:
  ENGINE_COMPONENT(ScanCarUI, void)
  static void Describe(engine::TypeBuilder<ScanCarUI>&) {}

  SCREEN_ROOT(ScanCarUI)
  SCREEN_ROOT_COMPONENT(ScanCarUI, RectTransform)
  SCREEN_NODE(progress)
  SCREEN_NODE_COMPONENT(progress, RectTransform)
  SCREEN_NODE_COMPONENT(progress, Image)
  SCREEN_NODE(mask)
  SCREEN_NODE_COMPONENT(mask, RectTransform)
  SCREEN_NODE_COMPONENT(mask, Image)
  SCREEN_NODE_COMPONENT(mask, Mask)
  SCREEN_NODE(content)
  SCREEN_NODE_COMPONENT(content, Image)
  SCREEN_NODE(speedItem)
  SCREEN_NODE_COMPONENT(speedItem, RectTransform)
  SCREEN_NODE(speed)
  SCREEN_NODE_COMPONENT(speed, Image)
  SCREEN_NODE(speedValue)
  SCREEN_NODE_COMPONENT(speedValue, Text)
  SCREEN_NODE(spike)
  SCREEN_NODE_COMPONENT(spike, Button)
  SCREEN_NODE(spikeicon)
  SCREEN_NODE(pullover)
  SCREEN_NODE_COMPONENT(pullover, Button)
  SCREEN_NODE(pullovericon)
  SCREEN_NODE(rightcar)
  SCREEN_NODE(EmojiCool)
  SCREEN_NODE(ExtraFX)
  SCREEN_NODE(wrongcar)
  SCREEN_NODE(EmojiAngry)
  SCREEN_NODE(limitPos)
  SCREEN_NODE_COMPONENT(limitPos, RectTransform)
  SCREEN_NODE_COMPONENT(limitPos, Text)
  SCREEN_NODE(help)
  SCREEN_NODE(finger)
  SCREEN_NODE_COMPONENT(finger, RectTransform)
  SCREEN_NODE(fingerRight)
  SCREEN_NODE_COMPONENT(fingerRight, RectTransform)
  SCREEN_NODE(fingerLeft)
  SCREEN_NODE_COMPONENT(fingerLeft, RectTransform)

 public:
  static constexpr float BannerTime = 1.5f;
  static constexpr float ResultTime = 1.0f;
  static constexpr float FingerOutTime = 0.5f;
  static constexpr float FingerAcrossTime = 1.0f;
  static constexpr float FingerBackTime = 0.5f;

  engine::Vector2 maskSize{0, 0};
  float maskWidth = 0;
  int maxValue = 0;
  int nowValue = 0;
  engine::Handle<engine::Camera> UICamera;
  engine::Vector3 limitPos{0, 0, 0};
  bool FingerIsShow = true;
  // Set by the catch that wins: nothing is counted or judged after it.
  bool IsWin = false;

  static ScanCarUI* Create();
  static std::unique_ptr<ScanCarUIItem> SetCar(ScanCar* car);
  static bool AddValue();
  static void ShowRightCar(ED_Void finish);
  static void ShowWrongCar(ED_Void finish);
  static void SetButtonVisible(bool able);
  // Whether the open screen has counted its winning catch (true with no screen open).
  static bool IsOver();

  void PullOver();
  void Spike();
  void FingerMove();

 protected:
  void Start() override;
  void Update() override;
  void OnClose() override;

 private:
  static void ShowBanner(engine::GameObject* banner, const char* sound, ED_Void finish);
  void PlaceLimitMarker();
};

}  // namespace game
