/*
 * Turns the mouse button's state into press, hold, tap and swipe flags, and tests a swipe against
 * a guide line. A new press overwrites mouseDown while a tap leaves mouseUp alone, so Swipe()
 * holds only from the frame that reports `ended` until the next press.
 */
#include "game/minigames/common/SwipeGesture.h"

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "game/core/Api.h"

namespace game {

namespace {
engine::Vector3 PointerPoint() {
  const engine::Vector2 p = engine::Input::mousePosition();
  return {p.x, p.y, 0};
}
}  // namespace

SwipeGesture::Frame SwipeGesture::Read(bool listening) {
  Frame f;
  f.point = PointerPoint();
  if (!listening) {
    // Without this a press released while not listening would still count as held later.
    if (engine::Input::GetMouseButtonUp(0)) pressSeen = false;
    return f;
  }
  if (engine::Input::GetMouseButtonDown(0)) {
    pressSeen = true;
    mouseDown = f.point;
    f.began = true;
  }
  if (pressSeen && engine::Input::GetMouseButton(0)) f.held = true;
  if (pressSeen && engine::Input::GetMouseButtonUp(0)) {
    pressSeen = false;
    // A move of (3, 4) has length 5, under 8: a tap. (6, 8) has length 10: a swipe.
    if (IsTap(f.point - mouseDown)) {
      f.tapped = true;
    } else {
      mouseUp = f.point;
      f.ended = true;
    }
  }
  return f;
}

bool SwipeGesture::Fits(const engine::Vector3& swipe, const engine::Vector3& line) {
  // A swipe drawn at the limit itself must not fall out by a rounding of the angle.
  constexpr float kRounding = 1e-3f;
  return Api::Angle_Min(swipe, line) <= MaxAngle + kRounding;
}

bool SwipeGesture::IsTap(const engine::Vector3& swipe) { return glm::length(swipe) < MinLength; }

}  // namespace game
