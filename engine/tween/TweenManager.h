#pragma once
// The engine's tween runner (an Update Method over a pool of tween records). It advances every
// tween once a frame in the engine's Tweens phase.
//
// Timing rule: every tween that exists when a frame's Tweens phase begins is advanced by that
// frame's delta (scaled, or unscaled for unscaled tweens). So a tween made in Update or in a
// routine gets its first step in the same frame; one made in LateUpdate, render or end-of-frame
// code, or inside a tween callback, gets it in the next frame. The start value is read at that
// first step (after the delay), and a zero-time tween lands and completes there; call
// Tween::Complete() on it to land and finish inside the creating call instead.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenManager : public EngineService {
 public:
  TweenManager();
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The current engine's manager, created on first use; null when no engine runs.
  static TweenManager* Current();
  // The current engine's manager if it has one (queries and kills never create it).
  static TweenManager* Find();

  // What a kind of tween does with its value: `startup` reads the start value once (told whether
  // the end is relative); `apply` writes the value at eased progress `eased` (0 start, 1 end,
  // beyond for overshooting eases), `loop` completed incremental loops added on top.
  struct Driver {
    std::function<void(bool relative)> startup;
    std::function<void(float eased, int loop)> apply;
  };
  // A new tween of `duration` seconds (0 or less: lands at its first step). A non-null `target`
  // ties the tween's life to that object.
  Tween Create(float duration, Driver driver, const Object* target = nullptr);

  // Advances every tween by this frame's delta; the Tweens phase hook calls it.
  void Step();

  // Kills every active tween whose id is `id`, or whose target is the object `id` names (for a
  // game object, its transform counts too, so killing a car's object stops its moves).
  // Returns how many were killed.
  int Kill(const TweenId& id, bool complete = false);
  int KillAll(bool complete = false);
  int Pause(const TweenId& id);
  int Play(const TweenId& id);
  bool IsTweening(const TweenId& id) const;
  // Active tweens (killed and completed ones no longer count).
  int Count() const;

 private:
  friend class Tween;

  struct Record {
    uint32_t generation = 1;
    bool inUse = false;
    bool alive = false;
    bool started = false;
    bool finishing = false;
    bool paused = false;
    bool unscaled = false;
    bool relative = false;
    bool hasTarget = false;
    ObjectId target;
    TweenId id;
    float duration = 0;
    float delay = 0;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    EaseCurve curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    double delayElapsed = 0;
    double elapsed = 0;  // within the current loop
    int completedLoops = 0;
    Driver driver;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
  };

  Record* Resolve(const Tween& tween);
  bool TargetAlive(const Record& r) const;
  // The transform of the game object `id` names (null id otherwise).
  static ObjectId TransformOf(const TweenId& id);
  bool MatchesId(const Record& r, const TweenId& id, ObjectId alsoTarget) const;
  void Advance(Record& r, double delta);
  void Start(Record& r);
  void ApplyAt(Record& r, double loopProgress);
  void Finish(Record& r);
  void KillRecord(Record& r, bool complete);
  void Compact();

  Engine& engine_;
  uint32_t serial_;
  int hook_ = 0;
  int busy_ = 0;  // > 0 while tween callbacks may be running: records are not freed then
  std::vector<std::unique_ptr<Record>> slots_;  // stable addresses: callbacks may add tweens
  std::vector<uint32_t> free_;
  std::vector<uint32_t> order_;  // creation order of records in use
};

}  // namespace engine
