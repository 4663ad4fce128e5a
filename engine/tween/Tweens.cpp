/*
 * Builds tweens for transforms and plain values, and forwards kills, pauses and queries to the
 * current engine's TweenManager. A factory packs its getter, setter and end value into a Driver
 * whose two callbacks share one heap-held state: startup fills it at the first step, and apply
 * turns eased progress and loop number into a written value. Startup must therefore run before
 * apply, the order the manager keeps. Transform tweens pass the transform as target, so they end
 * with it; value tweens have no target and run until they finish or are killed.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/tween/ShakePattern.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPath.h"

namespace engine {

namespace {

using Driver = TweenManager::Driver;

Tween Make(float duration, Driver driver, const Object* target) {
  // Creates the manager on first use, but only while an engine is current. Otherwise the driver is
  // dropped and the caller gets a default Tween.
  TweenManager* manager = TweenManager::Current();
  if (!manager) return {};
  return manager->Create(duration, std::move(driver), target);
}

// A value that moves in a straight line from its start to its end (floats and vectors).
template <class T>
Tween MakeLerp(float duration, std::function<T()> get, std::function<void(const T&)> set, const T& to,
               const Object* target) {
  struct State {
    T from{};
    T to{};
    T end{};
  };
  auto state = std::make_shared<State>();
  state->to = to;
  Driver d;
  d.startup = [state, get = std::move(get)](bool relative) {
    // A relative end is settled here, once: from 3 with `to` 2 ends at 5, while an absolute one
    // ends at 2.
    state->from = get ? get() : T{};
    state->end = relative ? state->from + state->to : state->to;
  };
  d.apply = [state, set = std::move(set)](float eased, int loop) {
    // The progress isn't clamped, so an overshooting ease goes past the end, and completed
    // incremental loops add whole spans: from 3 to 5 at loop 1 and eased 0.5 gives 3 + 2 * 1.5 =
    // 6.
    if (set) set(state->from + (state->end - state->from) * (static_cast<float>(loop) + eased));
  };
  return Make(duration, std::move(d), target);
}

// Getters and setters of a transform that answer nothing once it is gone.
template <class T>
std::function<T()> Getter(Transform* t, T (Transform::*read)() const) {
  // Holds a handle, not the raw pointer, so a call made after the transform is destroyed gets T{}
  // instead of reading freed memory.
  return [h = Handle<Transform>(t), read] {
    Transform* tr = h.Get();
    return tr ? (tr->*read)() : T{};
  };
}

std::function<Vector3()> LocalPositionGetter(Transform* t) {
  return [h = Handle<Transform>(t)] {
    Transform* tr = h.Get();
    return tr ? tr->localPosition() : Vector3(0);
  };
}

std::function<Vector3()> LocalScaleGetter(Transform* t) {
  return [h = Handle<Transform>(t)] {
    Transform* tr = h.Get();
    return tr ? tr->localScale() : Vector3(1);
  };
}

std::function<void(const Vector3&)> Setter(Transform* t, void (Transform::*write)(const Vector3&)) {
  return [h = Handle<Transform>(t), write](const Vector3& v) {
    // The manager checks the target before a step, but user callbacks can run between that check
    // and apply, so the handle is looked up again.
    if (Transform* tr = h.Get()) (tr->*write)(v);
  };
}

Tween AxisMove(Transform* t, int axis, float to, float duration, bool local) {
  // A null target would tell Create to tie the tween to nothing, so a null transform ends here
  // with a default Tween and nothing is registered.
  if (!t) return {};
  Handle<Transform> h(t);
  std::function<float()> get = [h, axis, local] {
    Transform* tr = h.Get();
    if (!tr) return 0.0f;
    return (local ? tr->localPosition() : tr->position())[axis];
  };
  std::function<void(const float&)> set = [h, axis, local](const float& v) {
    Transform* tr = h.Get();
    if (!tr) return;
    // Reads the whole position afresh at each step and replaces one component. Tweens on different
    // axes can so run at once: MoveX and MoveY on the same transform each keep what the other has
    // written.
    Vector3 p = local ? tr->localPosition() : tr->position();
    p[axis] = v;
    local ? tr->SetLocalPosition(p) : tr->SetPosition(p);
  };
  return MakeLerp<float>(duration, std::move(get), std::move(set), to, t);
}

Tween EulerRotate(Transform* t, const Vector3& eulerTo, float duration, RotateMode mode, bool local) {
  if (!t) return {};
  struct State {
    Vector3 from{0};
    Vector3 end{0};
    Quaternion start{1, 0, 0, 0};
  };
  auto state = std::make_shared<State>();
  Handle<Transform> h(t);
  Driver d;
  d.startup = [state, h, eulerTo, mode, local](bool relative) {
    Transform* tr = h.Get();
    if (!tr) return;
    state->start = local ? tr->localRotation() : tr->rotation();
    state->from = math::ToEuler(state->start);
    state->end = relative ? state->from + eulerTo : eulerTo;
    // Moves each end angle to the equivalent nearest the start: from 350 to 10 the end becomes
    // 370, a turn of 20 rather than -340. Relative ends are left alone, so adding 270 turns by
    // 270.
    if (mode == RotateMode::Fast && !relative)
      for (int i = 0; i < 3; ++i) state->end[i] = state->from[i] + math::DeltaAngle(state->from[i], eulerTo[i]);
  };
  d.apply = [state, h, eulerTo, mode, local](float eased, int loop) {
    Transform* tr = h.Get();
    if (!tr) return;
    const float k = static_cast<float>(loop) + eased;
    Quaternion q;
    if (mode == RotateMode::LocalAxisAdd) {
      // Multiplying on the right turns about the object's own axes; the branch below multiplies on
      // the left, which turns about the axes of the surrounding space. Both scale eulerTo itself,
      // so the relative flag doesn't affect them.
      q = state->start * math::FromEuler(eulerTo * k);
    } else if (mode == RotateMode::WorldAxisAdd) {
      q = math::FromEuler(eulerTo * k) * state->start;
    } else {
      q = math::FromEuler(state->from + (state->end - state->from) * k);
    }
    local ? tr->SetLocalRotation(q) : tr->SetRotation(q);
  };
  return Make(duration, std::move(d), t);
}

Tween QuaternionRotate(Transform* t, const Quaternion& to, float duration, bool local) {
  if (!t) return {};
  auto from = std::make_shared<Quaternion>(1, 0, 0, 0);
  Handle<Transform> h(t);
  Driver d;
  // The relative flag and, in apply, the loop number are left unused: `to` is an absolute rotation
  // and each loop covers the same arc.
  d.startup = [from, h, local](bool) {
    if (Transform* tr = h.Get()) *from = local ? tr->localRotation() : tr->rotation();
  };
  d.apply = [from, h, to, local](float eased, int) {
    Transform* tr = h.Get();
    if (!tr) return;
    // glm::slerp takes the shorter arc, and blends linearly when the two rotations nearly
    // coincide, which can leave a length slightly off one; normalizing restores a unit quaternion
    // before it is written.
    const Quaternion q = glm::normalize(glm::slerp(*from, to, eased));
    local ? tr->SetLocalRotation(q) : tr->SetRotation(q);
  };
  return Make(duration, std::move(d), t);
}

Tween PathTween(Transform* t, std::vector<Vector3> points, float duration, const PathOptions& options, bool local) {
  if (!t) return {};
  // Filled at the first step, as the path begins at the position the transform has then. Until
  // that happens it has no waypoints, and apply does nothing.
  auto path = std::make_shared<TweenPath>();
  auto given = std::make_shared<std::vector<Vector3>>(std::move(points));
  Handle<Transform> h(t);
  Driver d;
  d.startup = [path, given, h, options, local](bool relative) {
    Transform* tr = h.Get();
    if (!tr) return;
    const Vector3 start = local ? tr->localPosition() : tr->position();
    std::vector<Vector3> waypoints{start};
    // The start position is waypoint 0, so a single given point already makes a path. Relative
    // points are offsets from the start, not from the point before: start 5 with points 1 and 3
    // visits 5, 6 and 8.
    for (const Vector3& p : *given) waypoints.push_back(relative ? start + p : p);
    *path = TweenPath(std::move(waypoints), options.type, options.resolution);
  };
  d.apply = [path, h, options, local](float eased, int loop) {
    Transform* tr = h.Get();
    if (!tr || path->waypoints().empty()) return;
    // Each completed incremental loop moves the path on by the offset from its start to its end:
    // from x = 2 to x = 10, loop 2 adds 16. A path that returns to its start gets no shift.
    const Vector3 shift = (path->waypoints().back() - path->waypoints().front()) * static_cast<float>(loop);
    const Vector3 p = path->PointAt(eased) + shift;
    local ? tr->SetLocalPosition(p) : tr->SetPosition(p);
    if (!options.orientToPath) return;
    // Look from here to a point a little further on (or from a little back, at the very end).
    const float ahead = std::max(options.lookAhead, 1e-4f);
    const float e = std::clamp(eased, 0.0f, 1.0f);
    // With ahead 0.01, e = 0.995 would look to 1.005, where clamping shortens the step, to nothing
    // at e = 1; so the direction is taken from 0.985 to 0.995. The loop shift is left out, as it
    // cancels in a difference.
    const Vector3 dir = e + ahead <= 1 ? path->PointAt(e + ahead) - path->PointAt(e)
                                       : path->PointAt(e) - path->PointAt(e - ahead);
    if (glm::length(dir) < 1e-6f) return;
    const Quaternion q = math::LookRotation(glm::normalize(dir));
    local ? tr->SetLocalRotation(q) : tr->SetRotation(q);
  };
  return Make(duration, std::move(d), t);
}

enum class PoseChannel { Position, Rotation, Scale };

// Offsets (shake or punch) added to the local pose read at the first step.
Tween OffsetTween(Transform* t, float duration, PoseChannel channel,
                  std::function<std::function<Vector3(float)>()> makeOffset) {
  if (!t) return {};
  struct State {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
    std::function<Vector3(float)> offset;
  };
  auto state = std::make_shared<State>();
  Handle<Transform> h(t);
  Driver d;
  // The factory runs here rather than at creation, so a delayed tween draws its pattern when it
  // starts. It runs once per tween, so later loops replay the same offsets.
  d.startup = [state, h, makeOffset = std::move(makeOffset)](bool) {
    Transform* tr = h.Get();
    if (!tr) return;
    state->position = tr->localPosition();
    state->rotation = tr->localRotation();
    state->scale = tr->localScale();
    state->offset = makeOffset();
  };
  d.apply = [state, h, channel](float eased, int) {
    Transform* tr = h.Get();
    if (!tr || !state->offset) return;
    // Each write is the stored pose combined with an offset, so offsets never accumulate, and a
    // zero offset puts the stored pose back. Other changes to the same channel during the tween
    // are overwritten.
    const Vector3 o = state->offset(eased);
    switch (channel) {
      case PoseChannel::Position: tr->SetLocalPosition(state->position + o); break;
      case PoseChannel::Rotation: tr->SetLocalRotation(state->rotation * math::FromEuler(o)); break;
      case PoseChannel::Scale: tr->SetLocalScale(state->scale + o); break;
    }
  };
  return Make(duration, std::move(d), t);
}

Tween Shake(Transform* t, float duration, PoseChannel channel, const Vector3& strength, int vibrato, float randomness,
            bool fadeOut) {
  // The pattern is drawn at the first step, from the random source of the engine running then.
  return OffsetTween(t, duration, channel, [duration, strength, vibrato, randomness, fadeOut] {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return std::function<Vector3(float)>();
    auto pattern = std::make_shared<ShakePattern>(engine->random(), duration, strength, vibrato, randomness, fadeOut);
    return std::function<Vector3(float)>([pattern](float e) { return pattern->OffsetAt(e); });
  });
}

Tween Punch(Transform* t, float duration, PoseChannel channel, const Vector3& punch, int vibrato, float elasticity) {
  // The wave has this many half swings. Zero would give no motion and a negative count a reversed
  // one, so vibrato is raised to at least 1.
  const float halfSwings = static_cast<float>(std::max(1, vibrato));
  const float back = std::clamp(elasticity, 0.0f, 1.0f);
  return OffsetTween(t, duration, channel, [punch, halfSwings, back] {
    return std::function<Vector3(float)>([punch, halfSwings, back](float e) {
      e = std::clamp(e, 0.0f, 1.0f);
      // The sine is zero at e = 0 and the factor (1 - e) is zero at e = 1, so the offset begins
      // and ends at nothing. With vibrato 2 and elasticity 0.5, e = 0.25 gives 0.75 of the punch,
      // and e = 0.75 gives -0.25, halved to -0.125.
      float wave = std::sin(math::kPi * halfSwings * e) * (1 - e);
      if (wave < 0) wave *= back;
      return punch * wave;
    });
  });
}

Color LerpColor(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// Moves -----------------------------------------------------------------------------------------

Tween Tweens::Move(Transform* t, const Vector3& to, float duration) {
  if (!t) return {};
  return MakeLerp<Vector3>(duration, Getter<Vector3>(t, &Transform::position), Setter(t, &Transform::SetPosition), to,
                           t);
}

Tween Tweens::LocalMove(Transform* t, const Vector3& to, float duration) {
  if (!t) return {};
  return MakeLerp<Vector3>(duration, LocalPositionGetter(t), Setter(t, &Transform::SetLocalPosition), to, t);
}

Tween Tweens::MoveX(Transform* t, float to, float duration) { return AxisMove(t, 0, to, duration, false); }
Tween Tweens::MoveY(Transform* t, float to, float duration) { return AxisMove(t, 1, to, duration, false); }
Tween Tweens::MoveZ(Transform* t, float to, float duration) { return AxisMove(t, 2, to, duration, false); }
Tween Tweens::LocalMoveX(Transform* t, float to, float duration) { return AxisMove(t, 0, to, duration, true); }
Tween Tweens::LocalMoveY(Transform* t, float to, float duration) { return AxisMove(t, 1, to, duration, true); }
Tween Tweens::LocalMoveZ(Transform* t, float to, float duration) { return AxisMove(t, 2, to, duration, true); }

// Turns and scales ------------------------------------------------------------------------------

Tween Tweens::Rotate(Transform* t, const Vector3& eulerTo, float duration, RotateMode mode) {
  return EulerRotate(t, eulerTo, duration, mode, false);
}

Tween Tweens::LocalRotate(Transform* t, const Vector3& eulerTo, float duration, RotateMode mode) {
  return EulerRotate(t, eulerTo, duration, mode, true);
}

Tween Tweens::RotateQuaternion(Transform* t, const Quaternion& to, float duration) {
  return QuaternionRotate(t, to, duration, false);
}

Tween Tweens::LocalRotateQuaternion(Transform* t, const Quaternion& to, float duration) {
  return QuaternionRotate(t, to, duration, true);
}

Tween Tweens::Scale(Transform* t, const Vector3& to, float duration) {
  if (!t) return {};
  return MakeLerp<Vector3>(duration, LocalScaleGetter(t), Setter(t, &Transform::SetLocalScale), to, t);
}

Tween Tweens::Scale(Transform* t, float uniform, float duration) { return Scale(t, Vector3(uniform), duration); }

// Paths, shakes, punches -------------------------------------------------------------------------

Tween Tweens::Path(Transform* t, std::vector<Vector3> points, float duration, PathOptions options) {
  return PathTween(t, std::move(points), duration, options, false);
}

Tween Tweens::LocalPath(Transform* t, std::vector<Vector3> points, float duration, PathOptions options) {
  return PathTween(t, std::move(points), duration, options, true);
}

Tween Tweens::ShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                            bool fadeOut) {
  return Shake(t, duration, PoseChannel::Position, strength, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
  return Shake(t, duration, PoseChannel::Position, Vector3(strength), vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                            bool fadeOut) {
  return Shake(t, duration, PoseChannel::Rotation, strength, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
  return Shake(t, duration, PoseChannel::Rotation, Vector3(strength), vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                         bool fadeOut) {
  return Shake(t, duration, PoseChannel::Scale, strength, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, duration, PoseChannel::Scale, Vector3(strength), vibrato, randomness, fadeOut);
}

Tween Tweens::PunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Punch(t, duration, PoseChannel::Position, punch, vibrato, elasticity);
}

Tween Tweens::PunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Punch(t, duration, PoseChannel::Rotation, punch, vibrato, elasticity);
}

Tween Tweens::PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Punch(t, duration, PoseChannel::Scale, punch, vibrato, elasticity);
}

// Values ----------------------------------------------------------------------------------------

Tween Tweens::Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
  // Adapts a by-value setter to the const reference form MakeLerp takes. An empty setter stays
  // empty, since a lambda wrapped round it would pass MakeLerp's test and then throw when called.
  std::function<void(const float&)> set;
  if (setter) set = [setter = std::move(setter)](const float& v) { setter(v); };
  return MakeLerp<float>(duration, std::move(getter), std::move(set), to, nullptr);
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
  return Float([from] { return from; }, std::move(onValue), to, duration);
}

Tween Tweens::Int(std::function<int()> getter, std::function<void(int)> setter, int to, float duration,
                  IntRounding rounding) {
  struct State {
    int from = 0;
    int end = 0;
  };
  auto state = std::make_shared<State>();
  Driver d;
  d.startup = [state, to, getter = std::move(getter)](bool relative) {
    state->from = getter ? getter() : 0;
    state->end = relative ? state->from + to : to;
  };
  d.apply = [state, rounding, setter = std::move(setter)](float eased, int loop) {
    if (!setter) return;
    const double from = state->from;
    const double span = static_cast<double>(state->end) - from;
    // Only the final value is rounded, so no error carries over between steps: 0 to 10 at eased
    // 0.25 is 2.5, which HalfToEven makes 2 and HalfAwayFromZero 3.
    setter(Round(from + span * (static_cast<double>(loop) + static_cast<double>(eased)), rounding));
  };
  return Make(duration, std::move(d), nullptr);
}

Tween Tweens::Int(int from, int to, float duration, std::function<void(int)> onValue, IntRounding rounding) {
  return Int([from] { return from; }, std::move(onValue), to, duration, rounding);
}

Tween Tweens::Vector2To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, const Vector2& to,
                        float duration) {
  std::function<void(const Vector2&)> set;
  if (setter) set = [setter = std::move(setter)](const Vector2& v) { setter(v); };
  return MakeLerp<Vector2>(duration, std::move(getter), std::move(set), to, nullptr);
}

Tween Tweens::Vector3To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& to,
                        float duration) {
  std::function<void(const Vector3&)> set;
  if (setter) set = [setter = std::move(setter)](const Vector3& v) { setter(v); };
  return MakeLerp<Vector3>(duration, std::move(getter), std::move(set), to, nullptr);
}

Tween Tweens::ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, const Color& to,
                      float duration) {
  struct State {
    Color from;
    Color end;
  };
  auto state = std::make_shared<State>();
  Driver d;
  d.startup = [state, to, getter = std::move(getter)](bool relative) {
    state->from = getter ? getter() : Color{};
    state->end = relative ? Color{state->from.r + to.r, state->from.g + to.g, state->from.b + to.b,
                                  state->from.a + to.a}
                          : to;
  };
  d.apply = [state, setter = std::move(setter)](float eased, int loop) {
    if (setter) setter(LerpColor(state->from, state->end, static_cast<float>(loop) + eased));
  };
  return Make(duration, std::move(d), nullptr);
}

Tween Tweens::Alpha(std::function<Color()> getter, std::function<void(Color)> setter, float to, float duration) {
  struct State {
    float from = 1;
    float end = 1;
  };
  auto state = std::make_shared<State>();
  auto get = std::make_shared<std::function<Color()>>(std::move(getter));
  Driver d;
  d.startup = [state, get, to](bool relative) {
    state->from = *get ? (*get)().a : 1.0f;
    state->end = relative ? state->from + to : to;
  };
  d.apply = [state, get, setter = std::move(setter)](float eased, int loop) {
    if (!setter) return;
    // Reads the colour again at each step and replaces just its alpha, so red, green and blue
    // changes made elsewhere during the fade survive. Without a getter the base is a default
    // Color.
    Color c = *get ? (*get)() : Color{};
    c.a = state->from + (state->end - state->from) * (static_cast<float>(loop) + eased);
    setter(c);
  };
  return Make(duration, std::move(d), nullptr);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> fn, bool unscaled) {
  // An empty zero-length tween: once the delay has run out, its first step completes it and calls
  // fn. It has no target, so no object's death cancels it; a plain kill drops the call, while a
  // completing kill makes it at once.
  return Make(0, Driver{}, nullptr).SetDelay(delay).SetUnscaled(unscaled).OnComplete(std::move(fn));
}

// Kills and queries -----------------------------------------------------------------------------

int Tweens::Kill(const TweenId& id, bool complete) {
  // Find, unlike Current, doesn't create a manager: with none there are no tweens, so 0 is the
  // true answer. With `complete` set, matching tweens land and run their callbacks inside this
  // call.
  TweenManager* m = TweenManager::Find();
  return m ? m->Kill(id, complete) : 0;
}

int Tweens::KillAll(bool complete) {
  TweenManager* m = TweenManager::Find();
  return m ? m->KillAll(complete) : 0;
}

int Tweens::Pause(const TweenId& id) {
  // A paused tween stays active: Count and IsTweening still see it, and its delay stands still
  // too.
  TweenManager* m = TweenManager::Find();
  return m ? m->Pause(id) : 0;
}

int Tweens::Play(const TweenId& id) {
  TweenManager* m = TweenManager::Find();
  return m ? m->Play(id) : 0;
}

bool Tweens::IsTweening(const TweenId& id) {
  TweenManager* m = TweenManager::Find();
  return m && m->IsTweening(id);
}

int Tweens::Count() {
  TweenManager* m = TweenManager::Find();
  return m ? m->Count() : 0;
}

int Tweens::Round(double value, IntRounding rounding) {
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  // NaN would pass through the clamp below and make the conversion undefined; infinities are also
  // answered with 0 rather than with a limit.
  if (!std::isfinite(value)) return 0;
  double r = value;
  switch (rounding) {
    case IntRounding::HalfToEven: {
      // Floor goes down for negatives too, so diff is never negative: -2.5 gives floor -3 and diff
      // 0.5, and as fmod(-3, 2) is -1, not 0, the result is the even -2.
      const double floor = std::floor(value);
      const double diff = value - floor;
      if (diff < 0.5) r = floor;
      else if (diff > 0.5) r = floor + 1;
      else r = std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
      break;
    }
    case IntRounding::HalfAwayFromZero: r = std::round(value); break;
    case IntRounding::Floor: r = std::floor(value); break;
    case IntRounding::Truncate: r = std::trunc(value); break;
  }
  // Converting a double outside the int range is undefined, so the result is clamped first: with a
  // 32-bit int, 3e9 becomes the largest int.
  return static_cast<int>(std::clamp(r, lo, hi));
}

}  // namespace engine
