/*
 * Shows how many flames are out and how much water the current flame has taken. Flames call the
 * static methods: ShowFireProgress claims the single water bar, HideFireProgress releases it, and
 * FireDead widens the fires-out bar and ends the game at the last flame. Update refreshes the
 * water bar from the claimed flame each frame.
 */
#include "game/minigames/carfire/CarFireUi.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/Api.h"
#include "game/level/scene/Map.h"
#include "game/level/ui/LevelUI.h"
#include "game/minigames/carfire/Fire.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

void CarFireUi::Describe(engine::TypeBuilder<CarFireUi>& t) {
  t.Field("fireNum", &CarFireUi::fireNum).Field("maxFireNum", &CarFireUi::maxFireNum).Field("fire", &CarFireUi::fire);
}

CarFireUi* CarFireUi::Create(int _fireNum) {
  // A screen that is already open is returned as it is and keeps its own flame count.
  if (CarFireUi* open = Inst.Get()) return open;
  CarFireUi* ui = ScreenBase::Create();
  if (ui) ui->maxFireNum = _fireNum;
  return ui;
}

void CarFireUi::Start() {
  LevelUI::SetCarTargetVisible(false);
  if (RectTransform* mask = vqmask_RectTransform()) {
    // The width set in the layout is the full bar, so it is saved before the mask is collapsed to
    // zero.
    maskWidth = mask->sizeDelta().x;
    maskSize = engine::Vector2(0, mask->sizeDelta().y);
    mask->SetSizeDelta(maskSize);
  }
  if (RectTransform* bar = vqfireMask_RectTransform()) {
    FireProgressSize = bar->sizeDelta();
    FireMaskWidth = FireProgressSize.x;
  }
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::CarFireStart);
  // A car with nothing lit could never be put out: the day ends as if the last flame went.
  if (maxFireNum <= 0) Finish();
}

void CarFireUi::Update() {
  if (engine::Input::GetMouseButtonDown(0)) {
    if (engine::GameObject* h = vqhelp(); h && h->activeSelf()) h->SetActive(false);
    if (engine::GameObject* b = vqtextbg()) b->SetActive(false);
  }
  Fire* f = fire.Get();
  // Also covers a claimed flame whose handle no longer resolves.
  if (!f) {
    if (engine::GameObject* bar = vqfireProgresss()) bar->SetActive(false);
    return;
  }
  FireProgressSize.x = FireMaskWidth * std::min(f->WaterFraction(), 1.0f);
  if (RectTransform* fill = vqfireMask_RectTransform()) fill->SetSizeDelta(FireProgressSize);
}

void CarFireUi::ShowFireProgress(Fire* f) {
  CarFireUi* ui = Inst.Get();
  // A flame that already owns the bar returns here, so repeated hits do not place the bar again.
  if (!ui || !f || ui->fire.Get() == f) return;
  if (engine::GameObject* bar = ui->vqfireProgresss()) bar->SetActive(true);
  if (RectTransform* bar = ui->vqfireProgresss_RectTransform(); bar && f->ProgressPos) {
    engine::GameObject* cam = engine::GameObject::Find("UICamera");
    const engine::Vector2 p = Api::GetUGUIPosByWorldPos(cam ? cam->GetComponent<engine::Camera>() : nullptr,
                                                        ui->transform(), f->ProgressPos->position());
    bar->SetAnchoredPosition3D(engine::Vector3(p.x, p.y, 0));
  }
  ui->fire = f;
}

void CarFireUi::HideFireProgress(Fire* f) {
  CarFireUi* ui = Inst.Get();
  // Only the owner may hide the bar; a flame that drains after another has claimed it changes
  // nothing.
  if (!ui || !f || ui->fire.Get() != f) return;
  if (engine::GameObject* bar = ui->vqfireProgresss()) bar->SetActive(false);
  ui->fire = nullptr;
}

void CarFireUi::FireDead() {
  CarFireUi* ui = Inst.Get();
  if (!ui) return;
  ui->fireNum += 1;
  // Guards the division. With a full width of 400 and four flames, the first one out gives 400 * 1
  // / 4 = 100.
  if (ui->maxFireNum > 0)
    ui->maskSize.x = ui->maskWidth * static_cast<float>(ui->fireNum) / static_cast<float>(ui->maxFireNum);
  if (RectTransform* mask = ui->vqmask_RectTransform()) mask->SetSizeDelta(ui->maskSize);
  if (ui->fireNum >= ui->maxFireNum) ui->Finish();
}

void CarFireUi::Finish() {
  // Start and FireDead can both get here, but the level must be told only once.
  if (finished) return;
  finished = true;
  Map::PutOutFireFinish();
}

void CarFireUi::OnClose() { QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::CarFireEnd); }

}  // namespace game
