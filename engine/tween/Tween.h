#pragma once
// A weak reference to one running tween (an index and a generation into the tween manager, like
// the engine's object handles). Once the tween completes or is killed, or its engine is gone,
// every call on the handle does nothing and the queries answer false / zero.
//
// Settings (ease, delay, loops, time, id, target, relative) belong in the creating chain: they take
// effect if set before the tween's first step, which is the engine's next tween phase.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;
class TweenManager;

class Tween {
 public:
  Tween() = default;  // refers to no tween

  Tween& SetEase(Ease ease);
  // `overshoot` for the back eases, the amplitude for the elastic ones; `period` for elastic only.
  Tween& SetEase(Ease ease, float overshoot, float period = 0);
  Tween& SetEase(EaseCurve curve);
  // Seconds before the tween starts; 0 or less is no delay. Counts the same clock as the tween.
  Tween& SetDelay(float seconds);
  // `loops` in all (1 plays once), -1 forever. With Yoyo each leg counts as one loop.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Unscaled tweens ignore the time scale (they still run when it is 0).
  Tween& SetUnscaled(bool unscaled = true);
  Tween& SetId(TweenId id);
  // The tween dies silently (no callbacks) once its target is destroyed. Transform tweens have
  // their transform as target already.
  Tween& SetTarget(const Object* target);
  // The end value is taken as a change from the start value.
  Tween& SetRelative(bool relative = true);

  // OnStart: once, when the delay is over and the start value has been read.
  Tween& OnStart(std::function<void()> fn);
  // OnUpdate: after every step that wrote a new value.
  Tween& OnUpdate(std::function<void()> fn);
  // OnStepComplete: at the end of every loop, the last one included.
  Tween& OnStepComplete(std::function<void()> fn);
  // OnComplete: once, after the last loop (or when completed on request). Never after a plain kill.
  Tween& OnComplete(std::function<void()> fn);
  // OnKill: once when the tween is removed by completion or a kill; not when its target died.
  Tween& OnKill(std::function<void()> fn);

  // Stops the tween where it is. With `complete` it first jumps to its end and runs OnComplete.
  void Kill(bool complete = false);
  // Jumps to the end value and runs OnComplete now, inside this call (also before the first step,
  // which is how a zero-time move lands and finishes at once).
  void Complete();
  void Pause();
  void Play();

  bool IsActive() const;   // not yet completed nor killed
  bool IsPlaying() const;  // active and not paused
  bool IsStarted() const;  // the delay is over and the start value was read
  // Seconds played after the delay; with `includeLoops` the completed loops count too.
  float Elapsed(bool includeLoops = true) const;
  // Seconds of one loop; with `includeLoops` of all loops (-1 for endless ones).
  float Duration(bool includeLoops = false) const;
  int CompletedLoops() const;
  // The id set on the tween (none when it has none or is gone).
  TweenId Id() const;

  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween&) const = default;

 private:
  friend class TweenManager;
  Tween(uint32_t manager, uint32_t index, uint32_t generation)
      : manager_(manager), index_(index), generation_(generation) {}

  uint32_t manager_ = 0;  // serial of the manager that made it; 0 is none
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
