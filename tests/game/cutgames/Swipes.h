#pragma once
// A finger's swipe in screen pixels through the automation driver, and where things show on the
// screen: shared by the cutting games' tests and their players in the day's playthrough.
#include <cmath>

#include "engine/automation/AutomationDriver.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQueries.h"

namespace cut_test {

inline engine::Vector2 ScreenOf(const engine::Vector3& world) {
  const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
  return {s.x, s.y};
}
inline engine::Vector2 ScreenOf(engine::GameObject* uiNode) {
  engine::Canvas::ForceUpdateCanvases();
  return engine::UiQueries::TapPoint(*uiNode).value_or(engine::Vector2(0, 0));
}
// The way from one interface node to another on the screen (a guide line's direction).
inline engine::Vector2 Guide(engine::GameObject* from, engine::GameObject* to) { return ScreenOf(to) - ScreenOf(from); }
// A direction `degrees` turned from `dir` (screen pixels, y up).
inline engine::Vector2 Turned(engine::Vector2 dir, float degrees) {
  const float a = degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
  return {dir.x * c - dir.y * s, dir.x * s + dir.y * c};
}
// A finger's swipe of `length` pixels through `middle` along `dir`, over a few frames.
inline void Swipe(engine::AutomationDriver& driver, engine::Vector2 middle, engine::Vector2 dir, float length = 360) {
  const engine::Vector2 d = dir / std::sqrt(dir.x * dir.x + dir.y * dir.y) * (length / 2);
  driver.Press(middle - d);
  for (int i = 1; i <= 4; ++i) driver.Move(middle - d + d * (i / 2.0f));
  driver.Release(middle + d);
}

}  // namespace cut_test
