#pragma once
// The sniper rifle rig of the checkpoint: the rifle brought up after the roadblock crash, the
// scope view, and the bullet that carries the camera to the marked wheel.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "game/core/ED_Void.h"

namespace engine {
class Animator;
}

namespace game {

class Snipe : public engine::Component {
 public:
  ENGINE_COMPONENT(Snipe, void)
  static void Describe(engine::TypeBuilder<Snipe>& t);

  static constexpr float CameraNear = 0.1f;
  static constexpr float ShowTime = 0.5f;
  static constexpr float ReloadTime = 1.0f;
  static constexpr float SightingTime = 0.25f;
  static constexpr float SightingScale = 0.9f;
  static constexpr float CameraToBulletTime = 1.0f;
  static constexpr float BulletTime = 2.5f;
  static constexpr float CameraOffBulletDelay = 1.5f;
  static constexpr float CameraOffBulletTime = 0.5f;

  static inline engine::Handle<Snipe> Inst;
  engine::Handle<engine::Transform> shootPos;
  engine::Handle<engine::Transform> showGunPos;
  engine::Handle<engine::Transform> shootCameraPos;
  engine::Handle<engine::Transform> bullet;
  engine::Handle<engine::Transform> shoot;
  engine::Handle<engine::Animator> gunAnimator;
  engine::Vector3 normalScal{1, 1, 1};

  static void Show();
  static void Sighting(ED_Void finish);
  static void UnSighting(ED_Void finish);
  static void Shoot(const engine::Vector3& point);

 protected:
  void Awake() override;

 private:
  engine::Transform* Gun() const;
  // Moves and turns the rifle to `pose` on unscaled time, then `finish`.
  void MoveGun(engine::Transform* pose, ED_Void finish);
  void ScaleGun(const engine::Vector3& scale, ED_Void finish);
  void BulletArrived();
};

}  // namespace game
