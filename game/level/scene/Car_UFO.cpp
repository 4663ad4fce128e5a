#include "game/level/scene/Car_UFO.h"

#include "engine/tween/Tweens.h"

namespace game {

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
  engine::Handle<Car_UFO> self(this);
  Tweens::LocalRotate(hatch, {-90, 0, 0}, kWindowTime, RotateMode::FastBeyond360)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        Car_UFO* ufo = self.Get();
        if (!ufo) return;
        if (engine::Transform* second = ufo->window2.Get())
          Tweens::LocalRotate(second, {-60, 0, 0}, kWindowTime, RotateMode::FastBeyond360).SetEase(engine::Ease::Linear);
        engine::Transform* first = ufo->window.Get();
        if (!first) {
          ufo->WindowDownFinish();
          return;
        }
        Tweens::LocalRotate(first, {-150, 0, 0}, kWindowTime, RotateMode::Fast)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self] {
              if (Car_UFO* u = self.Get()) u->WindowDownFinish();
            });
      });
}

}  // namespace game
