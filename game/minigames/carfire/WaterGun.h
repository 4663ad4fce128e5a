#pragma once
// The water cannon of the car-fire game: hold to spray, drag to aim. A drag across the whole
// screen width turns it 90 degrees, across the whole height tilts it 180; the aim stays within
// 30 degrees either way and from 10 up to 30 down.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class WaterGun : public engine::Component {
 public:
  ENGINE_COMPONENT(WaterGun, void)
  static void Describe(engine::TypeBuilder<WaterGun>& t);

  static constexpr float maxRotaionY = 30;
  static constexpr float minRotationX = -10;
  static constexpr float maxRotationX = 30;
  // Degrees per full screen width (yaw) and height (pitch; upwards raises the aim).
  static constexpr float YawPerWidth = 90;
  static constexpr float PitchPerHeight = -180;

  static inline engine::Handle<WaterGun> Inst;
  engine::Handle<engine::ParticleSystem> water;
  engine::Vector3 mouseDown{0, 0, 0};
  engine::Vector3 mouseMove{0, 0, 0};
  engine::Vector3 rotation{0, 0, 0};

  static void SetVisible(bool able);

  // The world angles after dragging from `from` to `to` (screen pixels) starting at `start`.
  static engine::Vector3 Aim(engine::Vector3 start, const engine::Vector3& from, const engine::Vector3& to,
                             float screenWidth, float screenHeight);

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void StopWater();
  // Set by a press seen while the cannon shows: a press held from before it showed aims nothing.
  bool pressing = false;
};

}  // namespace game
