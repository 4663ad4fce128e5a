/*
 * Turns vertical pointer travel into the lever's angle and signals the saws at the two end stops.
 * A press claims the shared BreakCarGame::IsMouseDown as well as the lever's own flag, and drag
 * and release act only while the lever's own flag is set.
 */
#include "game/minigames/breakcar/BreakCarGame_Rocker.h"

#include <algorithm>
#include <string>

#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataHelp.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/level/ui/NewHelp.h"
#include "game/minigames/breakcar/BreakCarGame.h"

namespace game {

void BreakCarGame_Rocker::Describe(engine::TypeBuilder<BreakCarGame_Rocker>& t) {
  t.Field("helpPos", &BreakCarGame_Rocker::helpPos).Field("helpSign", &BreakCarGame_Rocker::helpSign);
}

namespace {
DataHelp HelpKey(int sign) { return DataHelp(NewHelp::USERKEY + std::to_string(sign), 0); }
float PointerY() { return engine::Input::mousePosition().y; }
}  // namespace

// Dragging changes only x in this copy, so the lever keeps the y and z angles it was placed with.
void BreakCarGame_Rocker::Awake() { rotation = transform()->localEulerAngles(); }

void BreakCarGame_Rocker::Start() {
  if (HelpKey(helpSign).GetInt() != 0) return;
  DelayDoSomeThing::DoThing(
      0.5f,
      Guard([this] {
        IsCheakNewHelp = true;
        NewHelp::SetFinger3D(helpPos.Get(), CheakNewHelp::MoveType::dragDown);
      }),
      engine::Handle<engine::Object>(this));
}

void BreakCarGame_Rocker::OnMouseDown() {
  if (BreakCarGame::IsMouseDown) return;
  BreakCarGame::IsMouseDown = true;
  IsMouseDown = true;
  // Stops a return still running from the last release, which would otherwise fight the drag.
  engine::Tweens::Kill(transform());
  mouseDownY = PointerY();
  if (IsCheakNewHelp) {
    NewHelp::HideFinger3D();
    IsCheakNewHelp = false;
    HelpKey(helpSign).SetValue(1);
    // Must follow the SetValue above, because the button's check reads this lever's key.
    BreakCarGame::CheakButtonHelp();
  }
}

void BreakCarGame_Rocker::OnMouseDrag() {
  if (!IsMouseDown) return;
  const float y = PointerY();
  // Pulling the pointer down turns the lever down.
  float angle = rotation.x + (mouseDownY - y) / FullPull * MaxAngle;
  // Each call adds only the travel since the last one: 25 pixels down add 30 degrees. Travel
  // beyond a stop is dropped, so reversing the pointer moves the lever at once.
  mouseDownY = y;
  angle = std::clamp(angle, 0.0f, MaxAngle);
  rotation.x = angle;
  transform()->SetLocalEulerAngles(rotation);
  // The clamp returns the exact bound, so comparing floats for equality works here. NowState
  // limits the call to once per arrival, and between the stops the last order stands.
  if (angle == MaxAngle && NowState != State::Fall) {
    BreakCarGame::StartBreakGear();
    NowState = State::Fall;
  } else if (angle == 0 && NowState != State::Rise) {
    BreakCarGame::EndBreakGear();
    NowState = State::Rise;
  }
}

void BreakCarGame_Rocker::OnMouseUp() {
  // A release on the button (or a refused press) is not this lever's.
  if (!IsMouseDown) return;
  BreakCarGame::IsMouseDown = false;
  IsMouseDown = false;
  rotation.x = 0;
  engine::Tweens::LocalRotate(transform(), rotation, ReturnTime).SetId(transform());
  NowState = State::Rise;
  BreakCarGame::EndBreakGear();
}

}  // namespace game
