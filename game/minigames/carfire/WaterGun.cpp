/*
 * Turns a held press into a spraying jet that follows the drag. A press starts the sound and the
 * particles and notes the pointer; each held frame passes the movement since the last one through
 * Aim and writes the angles back. Release, hiding and disabling all end in StopWater. Awake fills
 * Inst before switching the object off, and SetVisible reaches the cannon through that handle.
 */
#include "game/minigames/carfire/WaterGun.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Common.h"

namespace game {

ENGINE_STATIC(WaterGun::Inst);

void WaterGun::Describe(engine::TypeBuilder<WaterGun>& t) { t.Field("water", &WaterGun::water); }

void WaterGun::Awake() {
  Inst = this;
  gameObject()->SetActive(false);
}

void WaterGun::SetVisible(bool able) {
  WaterGun* gun = Inst.Get();
  if (!gun) return;
  gun->gameObject()->SetActive(able);
  // Hiding while the finger is still down must not leave the water running.
  if (!able) gun->StopWater();
}

void WaterGun::OnDisable() { StopWater(); }

void WaterGun::StopWater() {
  pressing = false;
  Common::StopSoundEffect("Common:water");
  if (engine::ParticleSystem* w = water.Get()) w->Stop();
}

engine::Vector3 WaterGun::Aim(engine::Vector3 r, const engine::Vector3& from, const engine::Vector3& to, float screenWidth,
                              float screenHeight) {
  // An angle read as 350 becomes -10 here; left alone, the clamp would throw it to the opposite
  // limit of 30.
  if (r.x > 180) r.x -= 360;
  if (r.y > 180) r.y -= 360;
  // 192 pixels to the right on a 1920 wide screen add 0.1 * 90 = 9 degrees. The floor of 1
  // prevents a division by zero.
  r.y += (to.x - from.x) / std::max(screenWidth, 1.0f) * YawPerWidth;
  r.y = std::clamp(r.y, -maxRotaionY, maxRotaionY);
  r.x += (to.y - from.y) / std::max(screenHeight, 1.0f) * PitchPerHeight;
  r.x = std::clamp(r.x, minRotationX, maxRotationX);
  return r;
}

void WaterGun::Update() {
  const engine::Vector2 p = engine::Input::mousePosition();
  const engine::Vector3 point(p.x, p.y, 0);
  if (engine::Input::GetMouseButtonDown(0)) {
    pressing = true;
    mouseDown = point;
    Common::PlaySoundEffect("Common:water");
    if (engine::ParticleSystem* w = water.Get()) w->Play();
  }
  if (pressing && engine::Input::GetMouseButton(0)) {
    mouseMove = point;
    rotation = Aim(transform()->eulerAngles(), mouseDown, mouseMove, static_cast<float>(engine::Screen::width()),
                   static_cast<float>(engine::Screen::height()));
    transform()->SetEulerAngles(rotation);
    // The next frame measures from here, so no movement is counted twice.
    mouseDown = mouseMove;
  }
  if (engine::Input::GetMouseButtonUp(0)) StopWater();
}

}  // namespace game
