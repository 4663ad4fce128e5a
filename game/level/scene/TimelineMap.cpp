/*
 * Plays a scripted day on one director and hands the player control of its time. ShowSliderUI
 * freezes the timeline, opens the day's screen and sets `checking_`, without which a tap on the
 * trunk is ignored; from then on Scrub turns a slider position into a frame, and SetFrame turns
 * the frame into seconds. The departure is a chain of routines: CameraMove waits and starts
 * CarMove, which waits again and calls the day's OnCarMove.
 */
#include "game/level/scene/TimelineMap.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/core/CameraManager.h"

namespace game {

void TimelineMap::Describe(engine::TypeBuilder<TimelineMap>& t) {
  // The strings are the names used from outside the class: TrunkTap sends "SetTrunkIsClick" by
  // default, and that name leads to TrunkTapped.
  t.Field("TrunkAnimator", &TimelineMap::TrunkAnimator)
      .Field("Trunk", &TimelineMap::Trunk)
      .Field("smoke1", &TimelineMap::smoke1)
      .Field("smoke2", &TimelineMap::smoke2)
      .Field("cameraPos", &TimelineMap::cameraPos)
      .Field("policeCamerPos", &TimelineMap::policeCamerPos)
      .Field("carMoveCamera", &TimelineMap::carMoveCamera)
      .Field("car", &TimelineMap::car)
      .Field("map", &TimelineMap::map)
      .Field("sliderMinFrame", &TimelineMap::sliderMinFrame)
      .Field("sliderMaxFrame", &TimelineMap::sliderMaxFrame)
      .Field("carCollider", &TimelineMap::carCollider)
      .Method("ShowSliderUI", &TimelineMap::ShowSliderUI)
      .Method("SetTrunkIsClick", &TimelineMap::TrunkTapped);
}

void TimelineMap::Start() {
  CameraManager::SetParent(cameraPos.Get(), true);
  // The span is taken once, 600 - 300 = 300 with the default frames, and Scrub relies on it
  // afterwards.
  FrameValue = sliderMaxFrame - sliderMinFrame;
  // Templates cannot start a component switched off, and the car must not catch taps meant for
  // the trunk until it drives away.
  if (engine::BoxCollider* c = carCollider.Get()) c->SetEnabled(false);
}

void TimelineMap::SetFrame(float frame, bool IsPause) {
  engine::PlayableDirector* director = map.Get();
  if (!director) return;
  // Frames become seconds here: the stop frame 450 gives 450 / 60 = 7.5 s.
  director->SetTime(frame / FramesPerSecond);
  // Evaluate follows SetTime so that the scene is posed for the new time even when the director is
  // paused next.
  director->Evaluate();
  if (IsPause)
    director->Pause();
  else
    director->Play();
}

void TimelineMap::ShowSliderUI() {
  checking_ = true;
  SetFrame(SliderStopFrame);
  StartRoutine(DelaySetCameraParent());
  OpenDayScreen();
}

engine::Routine TimelineMap::DelaySetCameraParent() {
  co_await engine::Wait(0.25f);
  CameraManager::SetParent(policeCamerPos.Get(), false);
}

void TimelineMap::Scrub(float per) {
  const float lo = static_cast<float>(sliderMinFrame);
  const float hi = static_cast<float>(sliderMaxFrame);
  // With the defaults, `per` 0.5 gives 300 + 300 * 0.5 = 450. The bounds are sorted because
  // std::clamp needs the lower one first, and a template may hold them the other way round.
  SetFrame(std::clamp(lo + static_cast<float>(FrameValue) * per, std::min(lo, hi), std::max(lo, hi)));
}

void TimelineMap::ShowTrunkHint() {
  engine::Animator* a = TrunkAnimator.Get();
  if (!a || a->enabled()) return;
  if (!TrunkIsClick) a->SetEnabled(true);
}

void TimelineMap::CloseTrunkHint() {
  if (TrunkIsClick) return;
  engine::Animator* a = TrunkAnimator.Get();
  // The trunk object is hidden only when the hint was really running, so a call without a hint
  // changes nothing.
  if (!a || !a->enabled()) return;
  a->SetEnabled(false);
  if (engine::GameObject* trunk = Trunk.Get()) trunk->SetActive(false);
}

engine::Routine TimelineMap::CameraMove() {
  co_await engine::Wait(1.0f);
  CameraManager::SetParent(transform(), false);
  CameraManager::SetMoveTarget(carMoveCamera.Get(), 1.0f, nullptr);
  // CarMove waits another second, as long as the camera's move, so OnCarMove comes about two
  // seconds after CameraMove began.
  StartRoutine(CarMove());
}

engine::Routine TimelineMap::CarMove() {
  co_await engine::Wait(1.0f);
  if (engine::BoxCollider* c = carCollider.Get()) c->SetEnabled(true);
  OnCarMove();
}

void TimelineMap::DriveCarAway(std::function<void()> arrived) {
  // A car at x 10 ends at x -50, at an even 20 units a second.
  if (engine::Transform* t = car.Get()) {
    engine::Tween drive = engine::Tweens::MoveX(t, t->position().x - 60.0f, 3.0f).SetEase(engine::Ease::Linear);
    if (arrived) drive.OnComplete(std::move(arrived));
  } else if (arrived) {
    // A day without its car still ends when the drive would have.
    engine::Tweens::DelayedCall(3.0f, std::move(arrived)).SetId(this);
  }
}

}  // namespace game
