#include "game/core/LoadingUI.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Api.h"
#include "game/core/GameScene.h"

namespace game {

void LoadingUI::Describe(engine::TypeBuilder<LoadingUI>& t) {
  t.Field("CireleMaxX", &LoadingUI::CireleMaxX)
      .Field("CireleMinX", &LoadingUI::CireleMinX)
      .Field("CireleWidthHalf", &LoadingUI::CireleWidthHalf)
      .Field("size", &LoadingUI::size)
      .Field("circlePos", &LoadingUI::circlePos);
}

void LoadingUI::Awake() {
  RectTransform* circle = vqcircle_RectTransform();
  RectTransform* mask = vqmask_RectTransform();
  if (!circle || !mask) {
    engine::Log::Error("LoadingUI: the template \"UI/LoadingUI\" has no \"circle\" or \"mask\" rectangle");
    return;
  }
  circlePos = circle->anchoredPosition3D();
  CireleMaxX = circlePos.x;
  CireleMinX = mask->anchoredPosition().x;
  circlePos.x = CireleMinX;
  size = mask->sizeDelta();
  CireleWidthHalf = circle->sizeDelta().x * 0.5f;
  UpdateProgress();

  // Real time, so a paused or slowed game does not hold the bar back.
  Api::ValueToValue(
      CireleMinX, CireleMaxX * ProgressMax, ProgressTime, 0, Guard([this](float x) { MoveHead(x); }), nullptr, engine::Ease::Linear, true, progressId)
      .SetTarget(gameObject());
}

void LoadingUI::MoveHead(float x) {
  circlePos.x = x;
  UpdateProgress();
}

void LoadingUI::UpdateProgress() {
  RectTransform* circle = vqcircle_RectTransform();
  RectTransform* mask = vqmask_RectTransform();
  if (!circle || !mask) return;
  circle->SetAnchoredPosition3D(circlePos);
  // The filled part always reaches the middle of the head.
  size.x = circlePos.x - CireleMinX + CireleWidthHalf;
  mask->SetSizeDelta(size);
}

void LoadingUI::StartGame() {
  LoadingUI* l = Inst.Get();
  if (!l) {
    // Without a loading screen (its template could not be made) the game must still start.
    GameScene::DoStartGame();
    return;
  }
  engine::Tweens::Kill(l->progressId);
  GameScene::DoStartGame();
  l = Inst.Get();  // the home and the level were made in between
  if (!l) return;
  Api::ValueToValue(
      l->circlePos.x, l->CireleMaxX, kFinishTime, 0, l->Guard([l](float x) { l->MoveHead(x); }),
      [] { LoadingUI::Close(); }, engine::Ease::Linear, true)
      .SetTarget(l->gameObject());
}

}  // namespace game
