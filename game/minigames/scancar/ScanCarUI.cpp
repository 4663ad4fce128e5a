/*
 * Start prepares the catch bar, the buttons, the limit marker and the looping drag hint, and
 * Update keeps the marker in place and ends the hint at the first press. The static methods work
 * on the open screen through Inst and do nothing much without one. Either button hides both and
 * hands over to ScanCarGame. AddValue counts catches until the target is met, then sets IsWin and
 * schedules the result, whose callback closes the screen.
 */
#include "game/minigames/scancar/ScanCarUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/Api.h"
#include "game/core/Common.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/level/scene/Map.h"
#include "game/minigames/scancar/ScanCar.h"
#include "game/minigames/scancar/ScanCarGame.h"
#include "game/minigames/scancar/ScanCarUIItem.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

ScanCarUI* ScanCarUI::Create() { return ScreenBase::Create(); }

void ScanCarUI::Start() {
  Common::PlaySoundEffect("Common:Engine_Loop");
  if (RectTransform* mask = vqmask_RectTransform()) {
    // The full width has to be read before the mask is set to zero width, since AddValue scales
    // the bar from it.
    maskWidth = mask->sizeDelta().x;
    maskSize = engine::Vector2(0, mask->sizeDelta().y);
    mask->SetSizeDelta(maskSize);
  }
  maxValue = Map::GetScanCarGameNumber();
  if (Button* b = vqpullover_Button()) Listen(b->onClick, &ScanCarUI::PullOver);
  if (Button* b = vqspike_Button()) Listen(b->onClick, &ScanCarUI::Spike);
  if (engine::GameObject* cam = engine::GameObject::Find("UICamera")) UICamera = cam->GetComponent<engine::Camera>();
  // The camera and this point must be in place before the first PlaceLimitMarker below. Without an
  // anchor limitPos stays at the origin.
  if (engine::Transform* anchor = ScanCarGame::GetLimitPos()) limitPos = anchor->position();
  if (Text* t = vqlimitPos_Text()) t->SetText(std::to_string(Map::GetScanCarLimitSpeed()));
  PlaceLimitMarker();
  FingerMove();
}

void ScanCarUI::Update() {
  PlaceLimitMarker();
  if (FingerIsShow && engine::Input::GetMouseButtonDown(0)) {
    FingerIsShow = false;
    // Each leg of the hint carries vqfinger() as its tween id, so this one call reaches whichever
    // leg is running.
    engine::Tweens::Kill(vqfinger());
    if (engine::GameObject* h = vqhelp()) h->SetActive(false);
  }
}

// The marker hangs over its point of the road while the camera moves.
void ScanCarUI::PlaceLimitMarker() {
  RectTransform* marker = vqlimitPos_RectTransform();
  if (!marker) return;
  const engine::Vector2 p = Api::GetUGUIPosByWorldPos(UICamera.Get(), transform(), limitPos);
  marker->SetAnchoredPosition3D(engine::Vector3(p.x, p.y, 0));
}

// One round of the drag hint: out to the right, across to the left, back to the middle, again.
void ScanCarUI::FingerMove() {
  RectTransform* finger = vqfinger_RectTransform();
  if (!finger) return;
  const float right = vqfingerRight_RectTransform() ? vqfingerRight_RectTransform()->anchoredPosition().x : 0;
  const float left = vqfingerLeft_RectTransform() ? vqfingerLeft_RectTransform()->anchoredPosition().x : 0;
  engine::Handle<engine::RectTransform> f(finger);
  const engine::TweenId id(vqfinger());
  // Moves only x and rereads y at each step. The handle is checked again at every use because the
  // finger may be gone by then; if it is gone when a leg should start, then is not called and the
  // loop ends.
  auto slide = [f, id](float to, float time, std::function<void()> then) {
    RectTransform* r = f.Get();
    if (!r) return;
    engine::Tweens::Float(
        [f] { return f ? f->anchoredPosition().x : 0.0f; },
        [f](float x) {
          if (RectTransform* rr = f.Get()) rr->SetAnchoredPosition(engine::Vector2(x, rr->anchoredPosition().y));
        },
        to, time)
        .SetEase(engine::Ease::Linear)
        .SetId(id)
        .SetTarget(r)
        .OnComplete(std::move(then));
  };
  // The legs are chained through their completion callbacks, 0.5 + 1.0 + 0.5 = 2 seconds a round.
  // slide is captured by value because this call has returned long before the later legs begin.
  slide(right, FingerOutTime, Guard([this, slide, left] {
    slide(left, FingerAcrossTime, Guard([this, slide] { slide(0, FingerBackTime, Guard([this] { FingerMove(); })); }));
  }));
}

void ScanCarUI::PullOver() {
  SetButtonVisible(false);
  ScanCarGame::PullOver();
}

void ScanCarUI::Spike() {
  SetButtonVisible(false);
  ScanCarGame::SpringCar();
}

void ScanCarUI::SetButtonVisible(bool able) {
  ScanCarUI* ui = Inst.Get();
  if (!ui) return;
  if (engine::GameObject* b = ui->vqpullover()) b->SetActive(able);
  if (engine::GameObject* b = ui->vqspike()) b->SetActive(able);
}

// The caller owns the returned gauge. The result is null when no screen is open, the template node
// is missing or car is null, so it must be checked before use.
std::unique_ptr<ScanCarUIItem> ScanCarUI::SetCar(ScanCar* car) {
  ScanCarUI* ui = Inst.Get();
  engine::GameObject* item = ui ? ui->vqspeedItem() : nullptr;
  if (!item || !car) return nullptr;
  return std::make_unique<ScanCarUIItem>(item, car);
}

void ScanCarUI::ShowBanner(engine::GameObject* banner, const char* sound, ED_Void finish) {
  ScanCarUI* ui = Inst.Get();
  if (!ui) return;
  Common::PlaySoundEffect(sound);
  if (banner) banner->SetActive(true);
  engine::Handle<engine::GameObject> shown(banner);
  // finish is called when the delay ends even if the banner has gone by then, so it must hold a
  // callable function.
  DelayDoSomeThing::DoThing(BannerTime, [shown, finish] {
    if (engine::GameObject* b = shown.Get()) b->SetActive(false);
    finish();
  });
}

void ScanCarUI::ShowRightCar(ED_Void finish) {
  if (ScanCarUI* ui = Inst.Get()) ShowBanner(ui->vqrightcar(), "Common:Right", std::move(finish));
}

void ScanCarUI::ShowWrongCar(ED_Void finish) {
  if (ScanCarUI* ui = Inst.Get()) ShowBanner(ui->vqwrongcar(), "Common:Wrong", std::move(finish));
}

bool ScanCarUI::IsOver() {
  ScanCarUI* ui = Inst.Get();
  return !ui || ui->IsWin;
}

// A catch after the winning one counts nothing and opens no second result screen.
bool ScanCarUI::AddValue() {
  ScanCarUI* ui = Inst.Get();
  if (!ui || ui->IsWin) return true;
  ui->nowValue += 1;
  // With a full width of 200 and a target of 4, the second catch makes the bar 100 wide. The test
  // avoids dividing by zero; with a target of 0 the first catch already wins.
  if (ui->maxValue > 0) ui->maskSize.x = ui->maskWidth * static_cast<float>(ui->nowValue) / static_cast<float>(ui->maxValue);
  if (RectTransform* mask = ui->vqmask_RectTransform()) mask->SetSizeDelta(ui->maskSize);
  if (ui->nowValue < ui->maxValue) return false;
  // Set now rather than in the callback, so that a catch during the ResultTime wait is turned away
  // at the top.
  ui->IsWin = true;
  DelayDoSomeThing::ShowGameResult(true, ResultTime, [] {
    ScanCarGame::ClearRunCarSpeed();
    ScanCarUI::Close();
  });
  return true;
}

void ScanCarUI::OnClose() {
  // Ends the engine loop that Start began.
  Common::StopSoundEffect("Common:Engine_Loop");
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::ScanCarGameEnd);
}

}  // namespace game
