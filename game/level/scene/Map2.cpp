#include "game/level/scene/Map2.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/CameraManager.h"
#include "game/level/ui/MapUi2.h"
#include "game/progression/GameResult.h"

namespace game {

engine::Handle<Map2> Map2::Inst;

void Map2::Describe(engine::TypeBuilder<Map2>& t) {
  t.Field("TrunkAnimator", &Map2::TrunkAnimator)
      .Field("offenderAnimator", &Map2::offenderAnimator)
      .Field("Trunk", &Map2::Trunk)
      .Field("smoke1", &Map2::smoke1)
      .Field("smoke2", &Map2::smoke2)
      .Field("money", &Map2::money)
      .Field("offenderShoukao", &Map2::offenderShoukao)
      .Field("cameraPos", &Map2::cameraPos)
      .Field("policeCamerPos", &Map2::policeCamerPos)
      .Field("carMoveCamera", &Map2::carMoveCamera)
      .Field("car", &Map2::car)
      .Field("map", &Map2::map)
      .Field("sliderMinFrame", &Map2::sliderMinFrame)
      .Field("sliderMaxFrame", &Map2::sliderMaxFrame)
      .Field("carCollider", &Map2::carCollider)
      .Method("ShowSliderUI", &Map2::ShowSliderUI)
      .Method("CloseOffenderAnimator", &Map2::CloseOffenderAnimator)
      .Method("CameraMove", &Map2::StartCameraMove)
      .Method("ShowGameResult", &Map2::StartShowGameResult)
      .Method("SetTrunkIsClick", &Map2::TrunkTapped);
}

void Map2::Start() {
  Inst = this;
  CameraManager::SetParent(cameraPos.Get(), true);
  FrameValue = sliderMaxFrame - sliderMinFrame;
  // Templates cannot start a component switched off, and the car must not catch taps meant for
  // the trunk until it drives away.
  if (engine::BoxCollider* c = carCollider.Get()) c->SetEnabled(false);
}

void Map2::SetFrame(float frame, bool IsPause) {
  engine::PlayableDirector* director = map.Get();
  if (!director) return;
  director->SetTime(frame / FramesPerSecond);
  director->Evaluate();
  if (IsPause)
    director->Pause();
  else
    director->Play();
}

void Map2::ShowSliderUI() {
  checking_ = true;
  SetFrame(SliderStopFrame, true);
  StartRoutine(DelaySetCameraParent());
  MapUi2::Create();
}

engine::Routine Map2::DelaySetCameraParent() {
  co_await engine::Wait(0.25f);
  CameraManager::SetParent(policeCamerPos.Get(), false);
}

void Map2::SliderFrame(float per) {
  Map2* m = Inst.Get();
  if (!m) return;
  const float lo = static_cast<float>(m->sliderMinFrame);
  const float hi = static_cast<float>(m->sliderMaxFrame);
  m->SetFrame(std::clamp(lo + static_cast<float>(m->FrameValue) * per, std::min(lo, hi), std::max(lo, hi)), true);
}

// The trunk hint works as on the first scripted day, but this day's interface leaves it alone.
void Map2::ShowTrunkEffect() {
  Map2* m = Inst.Get();
  if (!m) return;
  engine::Animator* a = m->TrunkAnimator.Get();
  if (!a || a->enabled()) return;
  if (!m->TrunkIsClick) a->SetEnabled(true);
}

void Map2::CloseTrunkEffect() {
  Map2* m = Inst.Get();
  if (!m || m->TrunkIsClick) return;
  engine::Animator* a = m->TrunkAnimator.Get();
  if (!a || !a->enabled()) return;
  a->SetEnabled(false);
  if (engine::GameObject* trunk = m->Trunk.Get()) trunk->SetActive(false);
}

void Map2::SetTrunkIsClick() {
  Map2* m = Inst.Get();
  if (!m) return;
  m->TrunkIsClick = true;
  MapUi2::ShowTakeItButton();
}

void Map2::HideMoney() {
  Map2* m = Inst.Get();
  if (!m) return;
  if (engine::GameObject* cash = m->money.Get()) cash->SetActive(false);
}

void Map2::SetShoukao() {
  Map2* m = Inst.Get();
  if (!m) return;
  m->SetFrame(ArrestFrame, false);
}

void Map2::CloseOffenderAnimator() {
  if (engine::Animator* a = offenderAnimator.Get()) a->SetEnabled(false);
  if (engine::GameObject* cuffs = offenderShoukao.Get()) cuffs->SetActive(true);
}

engine::Routine Map2::CameraMove() {
  co_await engine::Wait(1.0f);
  CameraManager::SetParent(transform(), false);
  CameraManager::SetMoveTarget(carMoveCamera.Get(), 1.0f, nullptr);
  StartRoutine(CarMove());
}

engine::Routine Map2::CarMove() {
  co_await engine::Wait(1.0f);
  if (engine::BoxCollider* c = carCollider.Get()) c->SetEnabled(true);
  if (engine::Transform* t = car.Get())
    engine::Tweens::MoveX(t, t->position().x - 60.0f, 3.0f).SetEase(engine::Ease::Linear);
}

engine::Routine Map2::ShowGameResult() {
  co_await engine::Wait(3.0f);
  GameResult::Create(true);
}

}  // namespace game
