#include "game/level/scene/Map1.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/CameraManager.h"
#include "game/level/ui/MapUi1.h"
#include "game/progression/GameResult.h"

namespace game {

engine::Handle<Map1> Map1::Inst;

void Map1::Describe(engine::TypeBuilder<Map1>& t) {
  t.Field("TrunkAnimator", &Map1::TrunkAnimator)
      .Field("Trunk", &Map1::Trunk)
      .Field("smoke1", &Map1::smoke1)
      .Field("smoke2", &Map1::smoke2)
      .Field("cameraPos", &Map1::cameraPos)
      .Field("policeCamerPos", &Map1::policeCamerPos)
      .Field("carMoveCamera", &Map1::carMoveCamera)
      .Field("car", &Map1::car)
      .Field("map", &Map1::map)
      .Field("sliderMinFrame", &Map1::sliderMinFrame)
      .Field("sliderMaxFrame", &Map1::sliderMaxFrame)
      .Field("carCollider", &Map1::carCollider)
      .Method("ShowSliderUI", &Map1::ShowSliderUI)
      .Method("SetTrunkIsClick", &Map1::TrunkTapped);
}

void Map1::Start() {
  Inst = this;
  CameraManager::SetParent(cameraPos.Get(), true);
  FrameValue = sliderMaxFrame - sliderMinFrame;
  // Templates cannot start a component switched off, and the car must not catch taps meant for
  // the trunk until it drives away.
  if (engine::BoxCollider* c = carCollider.Get()) c->SetEnabled(false);
}

void Map1::SetFrame(float frame) {
  engine::PlayableDirector* director = map.Get();
  if (!director) return;
  director->SetTime(frame / FramesPerSecond);
  director->Evaluate();
  director->Pause();
}

void Map1::ShowSliderUI() {
  checking_ = true;
  SetFrame(SliderStopFrame);
  StartRoutine(DelaySetCameraParent());
  MapUi1::Create();
}

engine::Routine Map1::DelaySetCameraParent() {
  co_await engine::Wait(0.25f);
  CameraManager::SetParent(policeCamerPos.Get(), false);
}

void Map1::SliderFrame(float per) {
  Map1* m = Inst.Get();
  if (!m) return;
  const float lo = static_cast<float>(m->sliderMinFrame);
  const float hi = static_cast<float>(m->sliderMaxFrame);
  m->SetFrame(std::clamp(lo + static_cast<float>(m->FrameValue) * per, std::min(lo, hi), std::max(lo, hi)));
}

void Map1::ShowTrunkEffect() {
  Map1* m = Inst.Get();
  if (!m) return;
  engine::Animator* a = m->TrunkAnimator.Get();
  if (!a || a->enabled()) return;
  if (!m->TrunkIsClick) a->SetEnabled(true);
}

void Map1::CloseTrunkEffect() {
  Map1* m = Inst.Get();
  if (!m || m->TrunkIsClick) return;
  engine::Animator* a = m->TrunkAnimator.Get();
  if (!a || !a->enabled()) return;
  a->SetEnabled(false);
  if (engine::GameObject* trunk = m->Trunk.Get()) trunk->SetActive(false);
}

void Map1::SetTrunkIsClick() {
  Map1* m = Inst.Get();
  if (!m) return;
  MapUi1::HideSilder();
  m->TrunkIsClick = true;
  for (auto* smoke : {&m->smoke1, &m->smoke2})
    if (engine::GameObject* s = smoke->Get()) s->SetActive(true);
  m->StartRoutine(m->CameraMove());
}

engine::Routine Map1::CameraMove() {
  co_await engine::Wait(1.0f);
  CameraManager::SetParent(transform(), false);
  CameraManager::SetMoveTarget(carMoveCamera.Get(), 1.0f, nullptr);
  StartRoutine(CarMove());
}

engine::Routine Map1::CarMove() {
  co_await engine::Wait(1.0f);
  if (engine::BoxCollider* c = carCollider.Get()) c->SetEnabled(true);
  if (engine::Transform* t = car.Get()) {
    engine::Tweens::MoveX(t, t->position().x - 60.0f, 3.0f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([] { GameResult::Create(true); });
  } else {
    // A day without its car still ends when the drive would have.
    engine::Tweens::DelayedCall(3.0f, [] { GameResult::Create(true); }).SetId(this);
  }
  SetFrame(LeaveFrame);
}

}  // namespace game
