/*
 * Turns one held press into a timed run of the cursor and judges where it stops. A press starts
 * the cursor and the tilt of the jerrycan; lifting the finger stops both and leads to `Full`
 * inside the zone or to a timed retry outside it. `IsMouseDown` pairs a release with the press
 * that started a run, and `CanOp` shuts input off from the release until the retry, or for good
 * after a full tank.
 */
#include "game/minigames/refuel/RefuelUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/Api.h"
#include "game/core/Common.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/level/ui/LevelUI.h"
#include "game/minigames/refuel/Refuel.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

using engine::Tweens;
using engine::Vector3;

void RefuelUI::Describe(engine::TypeBuilder<RefuelUI>& t) {
  t.Field("MaxWidth", &RefuelUI::MaxWidth).Field("CanOp", &RefuelUI::CanOp).Field("IsMouseDown", &RefuelUI::IsMouseDown);
}

RefuelUI* RefuelUI::Create(Refuel* refuel) {
  if (RefuelUI* open = Inst.Get()) return open;
  RefuelUI* screen = ScreenBase::Create();
  if (screen) screen->refuel = refuel;
  return screen;
}

void RefuelUI::Start() {
  LevelUI::SetCarTargetVisible(false);
  if (engine::Transform* c = vqcursorTransform()) cursorPos = c->localPosition();
  if (RectTransform* c = vqcontent_RectTransform()) MaxWidth = c->sizeDelta().x;
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::RefuelStart);
}

void RefuelUI::Update() {
  // A press during the pause is lost, not queued: the button-down state lasts a single frame, so a
  // finger already resting must be lifted and pressed again.
  if (!CanOp) return;
  if (engine::Input::GetMouseButtonDown(0) && !IsMouseDown) {
    IsMouseDown = true;
    CursorStartMove();
  } else if (engine::Input::GetMouseButtonUp(0) && IsMouseDown) {
    CursorStopMove();
  }
}

// ---- one run -----------------------------------------------------------------------------------

void RefuelUI::CursorStartMove() {
  // The sine ease makes time and distance differ: on a bar 600 wide the cursor has covered about
  // 176 after 1 of the 2 seconds and runs the other 424 in the last one.
  if (engine::Transform* c = vqcursorTransform()) {
    // Held to the bar's end: a wrong try, and the cursor is back while the finger is still down.
    Tweens::LocalMoveX(c, MaxWidth, RunTime)
        .SetRelative()
        .SetEase(engine::Ease::InSine)
        .SetId(c)
        .OnComplete(Guard([this] {
          // This clears `IsMouseDown`, so the later lift is not judged as a release; `CanOp` stays
          // true and a new press works straight away.
          ResetCursor();
          ResetYoutong();
          Common::PlaySoundEffect("Common:Wrong");
        }));
  }
  Pour();
}

// The jerrycan tips over the filler; the stream shows once it has tipped.
void RefuelUI::Pour() {
  Refuel* r = refuel.Get();
  engine::Transform* can = r ? r->youtong.Get() : nullptr;
  if (!can) return;
  engine::Handle<Refuel> owner(r);
  Tweens::Rotate(can, Vector3(90, 0, 0), TiltTime).SetId(can).OnComplete([owner] {
    Refuel* live = owner.Get();
    engine::SkinnedMeshRenderer* stream = live ? live->you.Get() : nullptr;
    if (!stream) return;
    stream->SetBlendShapeWeight(0, 1);
    stream->gameObject()->SetActive(true);
    engine::Handle<engine::SkinnedMeshRenderer> s(stream);
    Api::ValueToValue(1.0f, 0.0f, 0, StreamDelay, [s](float w) {
      if (engine::SkinnedMeshRenderer* pour = s.Get()) pour->SetBlendShapeWeight(0, w);
    });
  });
}

void RefuelUI::CursorStopMove() {
  CanOp = false;
  engine::Transform* c = vqcursorTransform();
  // The cursor must stand still before its position is judged; a run left alive would go on to its
  // own end and count as a second wrong try.
  if (c) Tweens::Kill(c);
  ResetYoutong();
  if (c && InZone(c->localPosition().x)) {
    Full();
    return;
  }
  Common::PlaySoundEffect("Common:Wrong");
  auto again = Guard([this] {
    ResetCursor();
    CanOp = true;
    IsMouseDown = false;
  });
  // Without the scene's runner of delayed calls the screen keeps its own time, so a wrong
  // release never leaves the filler stuck.
  if (!DelayDoSomeThing::DoThing(WrongTime, again, engine::Handle<engine::Object>(this))) Invoke(WrongTime, again);
}

// With edges at 120 and 180, 120 passes and 181 does not. `right1` must be the edge with the
// smaller x, and a missing edge makes every release wrong.
bool RefuelUI::InZone(float x) {
  engine::Transform* from = vqright1Transform();
  engine::Transform* to = vqright2Transform();
  return from && to && x >= from->localPosition().x && x <= to->localPosition().x;
}

// The tank is full: the cap rises with two full turns, then the hood takes the hand back.
void RefuelUI::Full() {
  Common::PlaySoundEffect("Common:Right");
  Refuel* r = refuel.Get();
  engine::Transform* cap = r ? r->gaizi.Get() : nullptr;
  if (!cap) {
    if (r) r->Finish();
    Close();
    return;
  }
  cap->gameObject()->SetActive(true);
  Tweens::LocalMoveY(cap, CapUpY, CapTime);
  engine::Handle<Refuel> owner(r);
  Tweens::LocalRotate(cap, Vector3(0, CapTurns, 0), CapTime, engine::RotateMode::FastBeyond360).OnComplete([owner] {
    if (Refuel* live = owner.Get()) live->Finish();
    Close();
  });
}

void RefuelUI::ResetCursor() {
  IsMouseDown = false;
  if (engine::Transform* c = vqcursorTransform()) c->SetLocalPosition(cursorPos);
}

void RefuelUI::ResetYoutong() {
  Refuel* r = refuel.Get();
  if (!r) return;
  if (engine::SkinnedMeshRenderer* stream = r->you.Get()) stream->gameObject()->SetActive(false);
  engine::Transform* can = r->youtong.Get();
  if (!can) return;
  // The earlier tilt is removed before the tilt back starts, so two tweens never drive the
  // jerrycan's rotation against each other.
  Tweens::Kill(can);
  Tweens::Rotate(can, Vector3(0, 0, 0), TiltTime).SetId(can);
}

void RefuelUI::OnClose() { QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::RefuelEnd); }

}  // namespace game
