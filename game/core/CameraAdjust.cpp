/*
 * Scales the camera's field of view once, in Start, by a factor computed from the screen size.
 */
#include "game/core/CameraAdjust.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace game {

float CameraAdjust::FieldOfViewFactor(int width, int height) {
  constexpr float kDesignW = 1080, kDesignH = 1920;
  if (width <= 0) return 1;
  float b = kDesignH;
  // On a 1440 x 3200 screen the height at design width is 1080 / 1440 * 3200 = 2400, giving 2400 /
  // 1920 = 1.25.
  if (static_cast<float>(height) / static_cast<float>(width) > kDesignH / kDesignW)
    b = static_cast<float>(engine::Tweens::Round(static_cast<double>(kDesignW) / width * height,
                                                 engine::IntRounding::HalfToEven));
  return b / kDesignH;
}

void CameraAdjust::Start() {
  if (auto* cam = gameObject()->GetComponent<engine::Camera>())
    cam->fieldOfView *= FieldOfViewFactor(engine::Screen::width(), engine::Screen::height());
}

}  // namespace game
