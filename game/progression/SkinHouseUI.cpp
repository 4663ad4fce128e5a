/*
 * Runs the curtain as a chain of callbacks: slide in, swap the scene behind it, wait, slide out.
 * Opening and closing share Slide and Later, and each step starts the next, so a step that skipped
 * its callback would leave the curtain stuck. The camera rotation saved while opening is what
 * closing restores.
 */
#include "game/progression/SkinHouseUI.h"

#include "engine/tween/Tweens.h"
#include "game/core/CameraManager.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/level/scene/Role.h"
#include "game/progression/SkinGroup.h"
#include "game/progression/HomeUI.h"

namespace game {

SkinHouseUI* SkinHouseUI::Create(ED_Void _FinishCall, engine::Transform* _cameraPos, engine::Transform* _rolePos) {
  SkinHouseUI* ui = ScreenBase<SkinHouseUI>::Create();
  if (!ui) return nullptr;
  ui->FinishCall = std::move(_FinishCall);
  ui->cameraPos = _cameraPos;
  ui->rolePos = _rolePos;
  ui->Open();
  return ui;
}

void SkinHouseUI::Close(ED_Void finishCall) {
  if (SkinHouseUI* ui = Inst.Get()) ui->DoClose(std::move(finishCall));
}

float SkinHouseUI::MarkerX(engine::GameObject* marker) {
  return marker ? marker->transform()->localPosition().x : 0.0f;
}

// Without a background node there is nothing to animate, so done runs at once and the chain still
// reaches its end. Killing the running tween first keeps two slides from moving the same x.
void SkinHouseUI::Slide(engine::GameObject* marker, ED_Void done) {
  engine::Transform* bg = vqbgTransform();
  if (!bg) {
    if (done) done();
    return;
  }
  engine::Tweens::Kill(bg);
  engine::Tween tw = engine::Tweens::LocalMoveX(bg, MarkerX(marker), moveTime);
  if (done) tw.OnComplete([done] { done(); });
}

void SkinHouseUI::Later(ED_Void call) {
  // Without the scene's runner the curtain must still open again.
  if (!DelayDoSomeThing::DoThing(moveWaitTime, call, engine::Handle<engine::Object>(this))) call();
}

void SkinHouseUI::Open() {
  if (engine::Transform* bg = vqbgTransform()) {
    engine::Vector3 p = bg->localPosition();
    p.x = MarkerX(vqright());
    bg->SetLocalPosition(p);
  }
  gameObject()->SetActive(true);
  // With both times at 0.5 the opening takes about 1.5 seconds: 0.5 in, 0.5 waiting, 0.5 out.
  Slide(vqleft(), Guard([this] {
    CameraManager::StopUpdate = true;
    cameraAngles = CameraManager::GetRotation();
    if (engine::Transform* cam = cameraPos.Get()) CameraManager::SetMoveTarget(cam, 0);
    SkinGroup::ResetInit();
    SkinGroup::DoInit(rolePos.Get());
    SkinGroup::ShowSkin(true);
    Later(Guard([this] {
      Slide(vqright(), Guard([this] {
        // The callback is moved out and the anchors are cleared before it runs, so nothing of this
        // visit stays behind in the screen.
        ED_Void finish = std::move(FinishCall);
        FinishCall = nullptr;
        cameraPos = nullptr;
        rolePos = nullptr;
        if (finish) finish();
      }));
    }));
  }));
}

void SkinHouseUI::DoClose(ED_Void finishCall) {
  Slide(vqleft(), Guard([this, finishCall] {
    CameraManager::OnlyRotation(cameraAngles, 0, 0, true);
    CameraManager::StopUpdate = false;
    if (finishCall) finishCall();
    if (Role* role = Role::Inst.Get()) role->gameObject()->SetActive(true);
    Later(Guard([this] {
      Slide(vqright(), Guard([this] {
        gameObject()->SetActive(false);
        HomeUI::Show();
      }));
    }));
  }));
}

}  // namespace game
