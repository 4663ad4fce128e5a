/*
 * Turns a hold on the press button into running plates: the press moves it down and starts them on
 * arrival, and the release moves it back and ends them.
 */
#include "game/minigames/breakcar/BreakCarGame_Button.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/core/Common.h"
#include "game/core/DataHelp.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/level/ui/NewHelp.h"
#include "game/minigames/breakcar/BreakCarGame.h"

namespace game {

void BreakCarGame_Button::Describe(engine::TypeBuilder<BreakCarGame_Button>& t) {
  t.Field("helpSign", &BreakCarGame_Button::helpSign);
}

namespace {
// A stored 0, the default, means the step is still open; the press that completes it writes 1.
DataHelp HelpKey(int sign) { return DataHelp(NewHelp::USERKEY + std::to_string(sign), 0); }
}  // namespace

void BreakCarGame_Button::Start() {
  Y = transform()->localPosition().y;
  CheakHelp();
}

// With helpSign 1002, key 1001 must be set and key 1002 still 0. Start covers a lever step done
// earlier, and CheakButtonHelp covers one completed just now.
void BreakCarGame_Button::CheakHelp() {
  // The button's step follows the lever's.
  if (HelpKey(helpSign - 1).GetInt() == 0 || HelpKey(helpSign).GetInt() != 0) return;
  DelayDoSomeThing::DoThing(
      0.5f,
      Guard([this] {
        IsCheakNewHelp = true;
        NewHelp::SetFinger3D(transform(), CheakNewHelp::MoveType::click);
      }),
      engine::Handle<engine::Object>(this));
}

void BreakCarGame_Button::OnMouseDown() {
  if (BreakCarGame::IsMouseDown) return;
  BreakCarGame::IsMouseDown = true;
  engine::Transform* t = transform();
  // Press and release tweens both carry the transform as their id, so each can stop the other
  // midway instead of both driving the same y.
  engine::Tweens::Kill(t);
  // The plates start only once the button is all the way down.
  engine::Tweens::LocalMoveY(t, PressedY, TravelTime).SetId(t).OnComplete([] { BreakCarGame::StartBreakCompress(); });
  if (IsCheakNewHelp) {
    NewHelp::HideFinger3D();
    IsCheakNewHelp = false;
    HelpKey(helpSign).SetValue(1);
  }
  Common::PlaySoundEffect("Common:Hydraulic");
}

void BreakCarGame_Button::OnMouseUp() {
  BreakCarGame::IsMouseDown = false;
  engine::Transform* t = transform();
  engine::Tweens::Kill(t);
  engine::Tweens::LocalMoveY(t, Y, TravelTime).SetId(t);
  BreakCarGame::EndBreakCompress();
  Common::StopSoundEffect("Common:Hydraulic");
  Common::StopSoundEffect("Common:Metal");
}

}  // namespace game
