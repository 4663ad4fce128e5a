#pragma once
// Factories of the engine's tweens and kills by id. Every tween starts on its own (see
// TweenManager for when its first step comes), runs with the default ease (out-quad) on scaled
// time unless told otherwise, and is removed when it completes.
//
// Transform tweens read their start value at their first step, have their transform as target
// (so `Kill(transform)` stops them, and they die silently when it is destroyed) and return a null
// tween for a null transform. Value tweens take a getter (read at the first step) or a start value.
#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Tweens {
 public:
  // Moves (world or local position, or one axis of it).
  static Tween Move(Transform* t, const Vector3& to, float duration);
  static Tween LocalMove(Transform* t, const Vector3& to, float duration);
  static Tween MoveX(Transform* t, float to, float duration);
  static Tween MoveY(Transform* t, float to, float duration);
  static Tween MoveZ(Transform* t, float to, float duration);
  static Tween LocalMoveX(Transform* t, float to, float duration);
  static Tween LocalMoveY(Transform* t, float to, float duration);
  static Tween LocalMoveZ(Transform* t, float to, float duration);

  // Turns to Euler angles (degrees); see RotateMode for the way round.
  static Tween Rotate(Transform* t, const Vector3& eulerTo, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform* t, const Vector3& eulerTo, float duration, RotateMode mode = RotateMode::Fast);
  // The shortest turn to a rotation.
  static Tween RotateQuaternion(Transform* t, const Quaternion& to, float duration);
  static Tween LocalRotateQuaternion(Transform* t, const Quaternion& to, float duration);

  // Local scale.
  static Tween Scale(Transform* t, const Vector3& to, float duration);
  static Tween Scale(Transform* t, float uniform, float duration);

  // From the current position through every point in turn, at an even speed.
  static Tween Path(Transform* t, std::vector<Vector3> points, float duration, PathOptions options = {});
  static Tween LocalPath(Transform* t, std::vector<Vector3> points, float duration, PathOptions options = {});

  // Shakes of the local pose around where it was at the first step; back there at the end.
  // `vibrato`: shakes per second; `randomness`: degrees (0 to 180) of spread between swings.
  static Tween ShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  static Tween ShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                             bool fadeOut = true);
  static Tween ShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  static Tween ShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  static Tween ShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);
  static Tween ShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);

  // A kick by `punch` that swings back and settles where it started. `vibrato`: half swings;
  // `elasticity` 0..1: how far it swings past the start.
  static Tween PunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                             float elasticity = 1);
  static Tween PunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                             float elasticity = 1);
  static Tween PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);

  // Values. A null setter or callback is allowed (the tween still runs and completes).
  static Tween Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
  static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
  // Whole numbers: every value handed over is the eased value rounded by `rounding`.
  static Tween Int(std::function<int()> getter, std::function<void(int)> setter, int to, float duration,
                   IntRounding rounding = IntRounding::HalfToEven);
  static Tween Int(int from, int to, float duration, std::function<void(int)> onValue,
                   IntRounding rounding = IntRounding::HalfToEven);
  static Tween Vector2To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, const Vector2& to,
                         float duration);
  static Tween Vector3To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& to,
                         float duration);
  static Tween ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, const Color& to,
                       float duration);
  // Only the alpha moves; the colour's other channels are read afresh at every step.
  static Tween Alpha(std::function<Color()> getter, std::function<void(Color)> setter, float to, float duration);

  // Calls `fn` after `delay` seconds (a tween with no value, so it can carry an id and be killed).
  static Tween DelayedCall(float delay, std::function<void()> fn, bool unscaled = false);

  // Kills every active tween whose id is `id` or whose target is the object `id` names (a game
  // object also stands for its transform), without
  // completing them unless `complete` (then each jumps to its end and runs OnComplete).
  static int Kill(const TweenId& id, bool complete = false);
  static int KillAll(bool complete = false);
  static int Pause(const TweenId& id);
  static int Play(const TweenId& id);
  static bool IsTweening(const TweenId& id);
  static int Count();

  // The rounding of int tweens, for callers that round values of their own the same way.
  static int Round(double value, IntRounding rounding);
};

}  // namespace engine
