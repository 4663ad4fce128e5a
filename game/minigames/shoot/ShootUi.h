#pragma once
// The shoot-out's screen: a crosshair dragged over the scene. Resting on a gunman fills its ring;
// a full ring fires one shot. The level answers the shot and re-arms or closes the screen.
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/ScreenBase.h"

namespace engine {
class Camera;
}

namespace game {

class ShootUi : public ScreenBase<ShootUi> {
 public:
  ENGINE_COMPONENT(ShootUi, void)
  static void Describe(engine::TypeBuilder<ShootUi>&) {}

  SCREEN_ROOT(ShootUi)
  SCREEN_ROOT_COMPONENT(ShootUi, RectTransform)
  SCREEN_NODE(zhunxinProgress)
  SCREEN_NODE_COMPONENT(zhunxinProgress, RectTransform)
  SCREEN_NODE_COMPONENT(zhunxinProgress, CanvasRenderer)
  SCREEN_NODE_COMPONENT(zhunxinProgress, Image)
  SCREEN_NODE(zhunxin)
  SCREEN_NODE_COMPONENT(zhunxin, RectTransform)
  SCREEN_NODE_COMPONENT(zhunxin, CanvasRenderer)
  SCREEN_NODE_COMPONENT(zhunxin, Image)
  SCREEN_NODE(help)
  SCREEN_NODE_COMPONENT(help, RectTransform)
  SCREEN_NODE_COMPONENT(help, CanvasRenderer)
  SCREEN_NODE_COMPONENT(help, Image)
  SCREEN_NODE(finger)
  SCREEN_NODE_COMPONENT(finger, RectTransform)
  SCREEN_NODE_COMPONENT(finger, CanvasRenderer)
  SCREEN_NODE_COMPONENT(finger, Image)

 public:
  static constexpr float MaxProgressTime = 1.0f;
  // How long the crosshair may slip off a gunman before its ring empties.
  static constexpr float HitOutGrace = 0.15f;
  static constexpr float RayLength = 100.0f;
  static constexpr const char* TargetLayer = "scoundrel";
  static constexpr const char* GunSound = "Common:SubGun";

  engine::Handle<engine::Camera> uiCamera;
  uint32_t layerMask = 0;
  float left = 0, right = 0, top = 0, bottom = 0;
  float width = 0;
  engine::Vector2 pos{0, 0};
  engine::Vector2 mouseDown{0, 0};
  engine::Vector2 mouseMove{0, 0};
  // Screen pixels per canvas unit, from the canvas at start.
  float pixelsPerUnit = 1;
  bool IsMouseDown = false;
  float progressPer = 0;
  float NowProgressTime = 0;
  bool IsCheak = true;
  // The gunman the crosshair rests on, or rested on last while the grace runs.
  engine::RaycastHit hit;
  float HitOutTime = 0;
  engine::Vector3 minScale{0.8f, 0.8f, 0.8f};

  static ShootUi* Create();
  static void ShowProgress();
  static void Close();

  void SetProgress();
  void ProgressAdd();

 protected:
  void Start() override;
  void Update() override;
  void OnClose() override;

 private:
  void Press();
  void Drag();
  void Release();
  void TestTarget();
  void Keep();
  void ResetProgress();
};

}  // namespace game
