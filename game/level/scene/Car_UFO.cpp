/*
 * Changes two things about the car: a ring that turns without end from SuperAwake on, and a hatch
 * that opens in stages instead of a sliding window. Each path through WindowDown leads to
 * WindowDownFinish, which the hand-over at the barrier depends on.
 */
#include "game/level/scene/Car_UFO.h"

#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace game {

void Car_UFO::Describe(engine::TypeBuilder<Car_UFO>& t) {
  t.Field("rotationGo", &Car_UFO::rotationGo).Field("window2", &Car_UFO::window2);
}

using engine::RotateMode;
using engine::Tweens;

void Car_UFO::SuperAwake() {
  if (engine::Transform* ring = rotationGo.Get())
    Tweens::LocalRotate(ring, {0, 360, 0}, kRingTurnTime, RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

void Car_UFO::WindowDown() {
  engine::Transform* hatch = window.Get();
  if (!hatch) {
    WindowDownFinish();
    return;
  }
  // The hatch turns to -90 first, then on to -150 while the second window opens beside it. The
  // hand-over follows the hatch alone, after two turns of 0.5 seconds.
  Tweens::LocalRotate(hatch, {-90, 0, 0}, kWindowTime, RotateMode::FastBeyond360)
      .SetEase(engine::Ease::Linear)
      .OnComplete(Guard([this] {
        if (engine::Transform* second = window2.Get())
          Tweens::LocalRotate(second, {-60, 0, 0}, kWindowTime, RotateMode::FastBeyond360).SetEase(engine::Ease::Linear);
        // Fetched again because the hatch may have gone during the first turn.
        engine::Transform* first = window.Get();
        if (!first) {
          WindowDownFinish();
          return;
        }
        Tweens::LocalRotate(first, {-150, 0, 0}, kWindowTime, RotateMode::Fast)
            .SetEase(engine::Ease::Linear)
            .OnComplete(Guard([this] { WindowDownFinish(); }));
      }));
}

}  // namespace game
