/*
 * Runs the screen on which swipes cut a person's two tapes, then plays the rescue. Update feeds
 * the swipe to the trail and, when it ends, tests it against the guide at the feet and then the
 * one at the hands. A match cuts the tape and raises nowCutNumber, which sets the progress mask
 * and, at cutNumber, schedules Rescue. Show has to supply the person first, since without one
 * there is no tape for a swipe to fit.
 */
#include "game/minigames/savepeople/SavePeapleUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiService.h"
#include "game/core/Api.h"
#include "game/core/Common.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/level/scene/Peaple.h"
#include "game/level/scene/Role.h"
#include "game/level/ui/LevelUI.h"
#include "game/level/ui/NewHelp.h"
#include "game/minigames/savepeople/PackagingTape.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

void SavePeapleUI::Describe(engine::TypeBuilder<SavePeapleUI>& t) {
  t.Field("nowCutNumber", &SavePeapleUI::nowCutNumber).Field("maskWidth", &SavePeapleUI::maskWidth);
}

SavePeapleUI* SavePeapleUI::Create() { return ScreenBase::Create(); }

SwipeTrail& SavePeapleUI::Trail() {
  // The line renderer is bound on each access, so no caller has to set the trail up beforehand.
  trail.Bind(vqlinerenderer_LineRenderer());
  return trail;
}

engine::Vector3 SavePeapleUI::RootPoint(const engine::Vector3& screenPoint) {
  engine::Vector2 local{0, 0};
  if (RectTransform* root = vqSavePeapleUI_RectTransform())
    engine::UiService::ScreenPointToLocalPointInRectangle(*root, {screenPoint.x, screenPoint.y}, local);
  return {local.x, local.y, 0};
}

engine::Vector3 SavePeapleUI::RootPoint(engine::GameObject* node) {
  if (!node) return {0, 0, 0};
  // The node is brought into this screen's own space and its depth dropped, so two such points
  // give a flat direction that can be compared with a swipe's.
  engine::Vector3 p = transform()->InverseTransformPoint(node->transform()->position());
  p.z = 0;
  return p;
}

// ---- binding and set-up ------------------------------------------------------------------------

void SavePeapleUI::Show(Peaple* person) {
  SavePeapleUI* screen = Inst.Get();
  if (!screen) return;
  if (engine::GameObject* cam = engine::GameObject::Find("UICamera")) screen->ui = cam->GetComponent<engine::Camera>();
  screen->peaple = person;
  if (person) {
    screen->PlaceLine(screen->vqline1(), person->jiaojiaodai.Get());
    screen->PlaceLine(screen->vqline2(), person->shoujiaodai.Get());
  }
  // The finger runs along the first guide, the one laid over the tape at the feet.
  NewHelp::SetFinger3D(screen->RootPoint(screen->vqline1_pos1()), screen->RootPoint(screen->vqline1_pos2()), FingerTime);
}

// The guide keeps the slant and length the screen gives it; only its place follows the tape.
void SavePeapleUI::PlaceLine(engine::GameObject* line, PackagingTape* tape) {
  auto* rect = line ? dynamic_cast<RectTransform*>(line->transform()) : nullptr;
  // A guide without a tape, or one whose transform is no RectTransform, stays where it is.
  if (!rect || !tape) return;
  const engine::Vector2 p = Api::GetUGUIPosByWorldPos(ui.Get(), transform(), tape->transform()->position());
  rect->SetAnchoredPosition3D({p.x, p.y, 0});
}

void SavePeapleUI::Start() {
  LevelUI::SetCarTargetVisible(false);
  // Laid out now: the guides go over the tapes again where the screen really stands.
  if (Peaple* person = peaple.Get()) {
    PlaceLine(vqline1(), person->jiaojiaodai.Get());
    PlaceLine(vqline2(), person->shoujiaodai.Get());
  }
  if (RectTransform* m = vqmask_RectTransform()) {
    // The width found here is kept as the mark for full progress before the mask is shrunk to 0;
    // read after the shrinking, it would be lost.
    maskWidth = m->sizeDelta().x;
    maskSize = engine::Vector2(0, m->sizeDelta().y);
    m->SetSizeDelta(maskSize);
  }
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::SavePeapleStart);
}

void SavePeapleUI::OnClose() { QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::SavePeapleEnd); }

// ---- the swipe ---------------------------------------------------------------------------------

void SavePeapleUI::Update() {
  // Once both tapes are cut the person is free: nothing is left to swipe at.
  const SwipeGesture::Frame f = swipe.Read(nowCutNumber < cutNumber);
  if (f.began) {
    NewHelp::HideFinger3D();
    if (engine::GameObject* banner = vqtextbg()) banner->SetActive(false);
    SetPos(0, f.point, true);
  }
  if (f.held) SetPos(1, f.point, false);
  if (f.tapped) Trail().Hide();
  if (!f.ended) return;
  Peaple* p = peaple.Get();
  PackagingTape* feet = p ? p->jiaojiaodai.Get() : nullptr;
  PackagingTape* hands = p ? p->shoujiaodai.Get() : nullptr;
  // One swipe cuts at most one tape: the first match returns, so the feet win if both guides fit.
  // The swipe is wrong only when neither does.
  if (CheakLine(vqline1_pos1(), vqline1_pos2(), feet, vqline1())) return;
  if (CheakLine(vqline2_pos1(), vqline2_pos2(), hands, vqline2())) return;
  SetWrongLine();
}

void SavePeapleUI::SetPos(int index, const engine::Vector3& screenPoint, bool IsClear) {
  Trail().SetPos(index, screenPoint, IsClear);
}

bool SavePeapleUI::CheakLine(engine::GameObject* pos1, engine::GameObject* pos2, PackagingTape* tape,
                             engine::GameObject* line) {
  // A tape already cut is refused, so it cannot count twice toward the rescue.
  if (!tape || tape->IsCut) return false;
  const engine::Vector3 tapeDir = RootPoint(pos2) - RootPoint(pos1);
  const engine::Vector3 swipeDir = RootPoint(swipe.mouseUp) - RootPoint(swipe.mouseDown);
  // Fits gets two differences and no positions, so where on the screen the swipe was drawn plays
  // no part.
  if (!SwipeGesture::Fits(swipeDir, tapeDir)) return false;
  Common::PlaySoundEffect("Common:carcut");
  Trail().Hide();
  tape->DoCut();
  if (line) line->SetActive(false);
  nowCutNumber += 1;
  UpdateProgress();
  // The count grows by one per cut and a cut tape is refused, so this total is met once and Rescue
  // is scheduled once.
  if (nowCutNumber == cutNumber)
    DelayDoSomeThing::DoThing(RescueDelay, Guard([this] { Rescue(); }), engine::Handle<engine::Object>(this));
  return true;
}

void SavePeapleUI::SetWrongLine() {
  SwipeTrail& t = Trail();
  t.SetWrong();
  DelayDoSomeThing::DoThing(SwipeTrail::WrongTime, Guard([this] { Trail().Hide(); }),
                            engine::Handle<engine::Object>(this));
}

void SavePeapleUI::UpdateProgress() {
  // Each tape is worth half the full width: with a maskWidth of 300 the first cut shows 150 and
  // the second 300.
  maskSize.x = maskWidth * static_cast<float>(nowCutNumber) * 0.5f;
  if (RectTransform* m = vqmask_RectTransform()) m->SetSizeDelta(maskSize);
}

// ---- the rescue --------------------------------------------------------------------------------

void SavePeapleUI::Rescue() {
  // Shared by the early exits and the end of the run, so each of these paths restores the level's
  // buttons and closes the screen.
  auto finish = Guard([] {
    LevelUI::ShowNomalChooseButton();
    LevelUI::SetCarTargetVisible(true);
    LevelUI::SetTrunkTarget(engine::Color(1, 0, 0, 1));
    SavePeapleUI::Close();
  });
  Peaple* person = peaple.Get();
  Role* role = Role::Inst.Get();
  if (!person) return finish();
  // Without an officer the person's own position serves as the base for both places.
  const engine::Vector3 officer = role ? role->transform()->position() : person->transform()->position();
  Role::MovePostion(officer + engine::Vector3(StepAside, 0, 0), Role::idle, StepAsideTime);
  person->HideHouzhao();
  // The officer is sent StepAside toward +x and the person is set down as far toward -x, which
  // leaves twice that distance between them.
  const engine::Vector3 spot = officer - engine::Vector3(StepAside, 0, 0);
  engine::Transform* body = person->transform();
  body->SetPosition(spot);
  // Curled up small to fit the trunk; out of it she stands at her full height.
  body->SetLocalScale({1, 1, 1});
  person->SetAction(Peaple::victory, true);
  body->SetEulerAngles({0, 90, 0});
  // The person may be gone when the cheer is over, so the delayed step holds a handle and looks it
  // up again; if it is empty, the run is skipped.
  engine::Handle<Peaple> freed(person);
  DelayDoSomeThing::DoThing(
      CheerTime, Guard([freed, spot, finish] {
        Peaple* p = freed.Get();
        if (!p) return finish();
        p->SetAction(Peaple::TerrifiedRun, true);
        p->transform()->SetEulerAngles({0, 0, 0});
        // The run starts from the spot and goes along +z, and finish waits for its end.
        engine::Tweens::Move(p->transform(), spot + engine::Vector3(0, 0, RunDistance), RunTime)
            .SetEase(engine::Ease::Linear)
            .OnComplete(finish);
      }),
      engine::Handle<engine::Object>(this));
}

}  // namespace game
