/*
 * Shows how much of the car has fallen and ends the day once enough has. Start lays the widgets
 * over the scene anchors and empties the bar; SetProgress then widens the mask and rewrites the
 * percentage until IsOver is set.
 */
#include "game/minigames/breakcar/BreakCarGameUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/Api.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/minigames/breakcar/BreakCarGame.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

BreakCarGameUI* BreakCarGameUI::Create(BreakCarGame* breakCg) {
  // A screen that is already open is returned as it is, with the controller it already had.
  if (BreakCarGameUI* open = Inst.Get()) return open;
  BreakCarGameUI* screen = ScreenBase::Create();
  if (screen) screen->breakCg = breakCg;
  return screen;
}

void BreakCarGameUI::Start() {
  engine::GameObject* camGo = engine::GameObject::Find("UICamera");
  engine::Camera* uiCamera = camGo ? camGo->GetComponent<engine::Camera>() : nullptr;
  if (BreakCarGame* cg = breakCg.Get()) {
    PlaceOver(vqicon_RectTransform(), cg->icon.Get(), uiCamera);
    PlaceOver(vqprogress_RectTransform(), cg->progress.Get(), uiCamera);
    PlaceOver(vqprogressValue_RectTransform(), cg->progressValue.Get(), uiCamera);
  }
  if (RectTransform* mask = vqmask_RectTransform()) {
    // The full width must be read before the mask is shrunk to 0, because SetProgress scales the
    // bar from it.
    maskWidth = mask->sizeDelta().x;
    maskSize = engine::Vector2(0, mask->sizeDelta().y);
    mask->SetSizeDelta(maskSize);
  }
  if (Text* text = vqprogressValue_Text()) text->SetText("0%");
}

// The widgets are laid once over where the anchors appear; they do not follow the scene.
void BreakCarGameUI::PlaceOver(RectTransform* node, engine::Transform* anchor, engine::Camera* uiCamera) {
  if (!node || !anchor) return;
  const engine::Vector2 at = Api::GetUGUIPosByWorldPos(uiCamera, transform(), anchor->position());
  node->SetAnchoredPosition3D(engine::Vector3(at.x, at.y, 0));
}

void BreakCarGameUI::SetProgress(int nowValue, int maxValue) {
  BreakCarGameUI* ui = Inst.Get();
  // Parts falling after the win are ignored, so the result is requested only once.
  if (!ui || ui->IsOver) return;
  const int threshold = Threshold(maxValue);
  // A threshold of 0 (a one-part car) makes the first fallen part a win.
  float fraction = static_cast<float>(nowValue) / static_cast<float>(threshold);
  // Reaching the threshold is not enough; it must be passed. With 5 parts the threshold is 3 (3.5
  // cut down): three fallen parts show 100%, and the fourth gives 4/3, which wins and is capped at
  // 1.
  if (fraction > 1) {
    ui->IsOver = true;
    DelayDoSomeThing::ShowGameResult(true, ResultTime, [] { BreakCarGameUI::Close(); });
    fraction = 1;
  }
  if (RectTransform* mask = ui->vqmask_RectTransform()) {
    ui->maskSize.x = fraction * ui->maskWidth;
    mask->SetSizeDelta(ui->maskSize);
  }
  if (Text* text = ui->vqprogressValue_Text()) text->SetText(std::to_string(static_cast<int>(fraction * 100)) + "%");
}

void BreakCarGameUI::OnClose() { QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::BreakCarGameEnd); }

}  // namespace game
