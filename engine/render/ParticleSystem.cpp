/*
 * Simulates particles on the CPU in short steps. Each frame Tick cuts the elapsed time into
 * slices; a Step ages, moves and collides the live particles, then emits new ones for the same
 * slice. Positions and velocities are stored in the simulation space, local or world, and are
 * converted only for gravity and collisions. Hits gather during the steps and are reported once at
 * the end of Tick, since listeners may destroy the system.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Json.h"
#include "engine/render/ParticleCollisionListener.h"
#include "engine/render/ParticleService.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

namespace {
// One query serves all systems; as a function-local static it is constructed on first use,
// whatever the order of static initialisation.
ParticleSystem::CollisionQuery& Query() {
  static ParticleSystem::CollisionQuery query;
  return query;
}

constexpr float kGravity = 9.81f;
constexpr float kMaxStep = 1.0f / 30.0f;  // longer advances are cut so gravity and hits stay stable

// A fixed value draws nothing from the random source, so turning it into a range shifts the picks
// that follow.
float Pick(const MinMax& m) { return m.min == m.max ? m.min : Engine::Current().random().Range(m.min, m.max); }
float Unit() { return Engine::Current().random().Value(); }

// Uniform over the sphere: z is picked evenly and r is the circle's radius at that height, so z =
// 0.6 gives r = 0.8. The max keeps rounding from passing sqrt a negative.
Vector3 RandomDirection() {
  const float z = Unit() * 2 - 1;
  const float a = Unit() * 2 * math::kPi;
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}
}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
  t.Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("prewarm", &ParticleSystem::prewarm)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("sprite", &ParticleSystem::sprite)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Property("worldSpace", &ParticleSystem::worldSpace, &ParticleSystem::SetWorldSpace)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
      .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("bursts", &ParticleSystem::bursts)
      .Property("shape", &ParticleSystem::shapeIndex, &ParticleSystem::SetShapeIndex)
      .Field("shapeRadius", &ParticleSystem::shapeRadius)
      .Field("shapeAngle", &ParticleSystem::shapeAngle)
      .Field("shapeBoxSize", &ParticleSystem::shapeBoxSize)
      .Field("collisionEnabled", &ParticleSystem::collisionEnabled)
      .Field("collisionLayerMask", &ParticleSystem::collisionLayerMask)
      .Field("bounce", &ParticleSystem::bounce)
      .Field("dampen", &ParticleSystem::dampen)
      .Field("lifetimeLoss", &ParticleSystem::lifetimeLoss)
      .Field("sendCollisionMessages", &ParticleSystem::sendCollisionMessages)
      .Method("Play", &ParticleSystem::Play)
      .Method("Clear", &ParticleSystem::Clear)
      .Method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::SetCollisionQuery(CollisionQuery query) { Query() = std::move(query); }
const ParticleSystem::CollisionQuery& ParticleSystem::collisionQuery() { return Query(); }

// Clamps before the cast so that stored data cannot yield a value outside the enum; 9 becomes 5.
void ParticleSystem::SetShapeIndex(int s) { shape = static_cast<EmitterShape>(std::clamp(s, 0, 5)); }

void ParticleSystem::OnEnable() {
  ParticleService::Get().Add(this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  // A hidden system shows nothing when it comes back: its particles go with it.
  Stop(true);
  if (Engine::TryCurrent()) ParticleService::Get().Remove(this);
}

void ParticleSystem::Play() {
  // Resuming keeps the cycle time and the live particles; only a fresh start resets them to the
  // beginning of a cycle.
  if (paused_) {
    paused_ = false;
    return;
  }
  if (playing_ && emitting_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  emitCarry_ = 0;
  // Runs one whole cycle now, so a looping effect appears already filled.
  if (prewarm && looping) Simulate(duration);
}

void ParticleSystem::Stop(bool clear) {
  // Particles left alive still age and move, because Tick checks paused_ and not playing_.
  emitting_ = false;
  playing_ = false;
  paused_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float seconds) {
  while (seconds > 1e-6f) {
    const float dt = std::min(seconds, kMaxStep);
    // Collisions still deflect particles here, but are not recorded, so no listener hears of them.
    Step(dt, false);
    seconds -= dt;
  }
}

void ParticleSystem::Tick(float scaledDelta, float unscaledDelta) {
  // Cleared even when paused, so GetCollisionEvents never returns hits from an earlier frame.
  collisions_.clear();
  if (paused_) return;
  const float dt = (useUnscaledTime ? unscaledDelta : scaledDelta) * simulationSpeed;
  if (dt <= 0) return;
  float left = dt;
  // A 0.05 s frame runs as 0.033 and 0.017; the threshold drops rounding leftovers.
  while (left > 1e-6f) {
    const float step = std::min(left, kMaxStep);
    Step(step, true);
    left -= step;
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
  ReportCollisions();
}

void ParticleSystem::Step(float dt, bool report) {
  // Age and retire first, so a particle never moves after its life ran out.
  for (Particle& p : particles_) p.remainingLifetime -= dt;
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

  Vector3 gravity{0, -kGravity * gravityModifier, 0};
  // Local particles need world-down expressed in the system's axes, or a tilted emitter would make
  // them fall sideways.
  if (!worldSpace() && gameObject()) gravity = glm::inverse(transform()->rotation()) * gravity;
  const bool collide = collisionEnabled && Query();
  for (Particle& p : particles_) {
    const Vector3 before = p.position;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    if (collide) Collide(p, before, report);
  }
  // A second sweep, because a hit can use up the remaining lifetime.
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

  // Emitting last means new particles first move in the next step.
  if (emitting_) EmitFor(time_, time_ + dt);
}

// Covers the half-open span from..to, split at cycle ends, so a burst on a boundary fires once.
// With duration 5, 4.98..5.01 becomes 4.98..5 and then 0..0.01, where a burst at 0 fires again.
void ParticleSystem::EmitFor(float from, float to) {
  // The floor keeps a zero duration from looping forever.
  const float cycle = std::max(duration, 1e-3f);
  while (from < to && emitting_) {
    const float end = std::min(to, cycle);
    for (const ParticleBurst& b : bursts)
      if (b.time >= from && b.time < end) Emit(b.count);
    // The fraction carries over: at rate 10, a step of 1/30 s owes a third of a particle, so about
    // every third step emits one.
    emitCarry_ += rateOverTime * (end - from);
    const int owed = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(owed);
    Emit(owed);
    if (end < cycle) {
      time_ = end;
      break;
    }
    if (!looping) {
      time_ = cycle;
      emitting_ = false;
      break;
    }
    to -= cycle;
    from = 0;
    time_ = 0;
  }
}

void ParticleSystem::EmitOne() {
  // At the cap new particles are dropped, not queued.
  if (particleCount() >= maxParticles) return;
  Vector3 pos{0, 0, 0}, dir{0, 0, 1};
  switch (shape) {
    case EmitterShape::Point: break;
    case EmitterShape::Sphere:
    case EmitterShape::Hemisphere:
      dir = RandomDirection();
      if (shape == EmitterShape::Hemisphere) dir.z = std::abs(dir.z);
      // The distance is uniform along the radius, so particles are denser near the centre.
      pos = dir * shapeRadius * Unit();
      break;
    case EmitterShape::Cone: {
      // The square root spreads points evenly over the disc's area: a quarter of them land within
      // half the radius, which holds a quarter of the area.
      const float a = Unit() * 2 * math::kPi, r = std::sqrt(Unit());
      const Vector2 disc{std::cos(a) * r, std::sin(a) * r};
      pos = Vector3(disc * shapeRadius, 0);
      // The tilt grows from none at the centre to the full shapeAngle at the rim.
      dir = glm::normalize(Vector3(disc * std::tan(shapeAngle * math::kDeg2Rad), 1));
      break;
    }
    case EmitterShape::Box:
      pos = (Vector3(Unit(), Unit(), Unit()) - 0.5f) * shapeBoxSize;
      break;
    case EmitterShape::Circle: {
      const float a = Unit() * 2 * math::kPi;
      dir = {std::cos(a), std::sin(a), 0};
      pos = dir * shapeRadius * std::sqrt(Unit());
      break;
    }
  }
  Particle p;
  const float speed = Pick(startSpeed);
  // World-space particles take the transform once, at birth, and then no longer follow the object.
  if (worldSpace() && gameObject()) {
    p.position = transform()->TransformPoint(pos);
    p.velocity = transform()->rotation() * dir * speed;
  } else {
    p.position = pos;
    p.velocity = dir * speed;
  }
  p.startLifetime = p.remainingLifetime = std::max(Pick(startLifetime), 1e-4f);
  p.startSize = Pick(startSize);
  p.startColor = startColor;
  p.randomSeed = static_cast<uint32_t>(Engine::Current().random().Range(0, 0x7fffffff));
  particles_.push_back(p);
}

void ParticleSystem::Collide(Particle& p, const Vector3& before, bool report) {
  const Vector3 from = ToWorld(before), to = ToWorld(p.position);
  if (glm::length(to - from) < 1e-7f) return;
  const std::optional<Hit> hit = Query()(from, to, collisionLayerMask);
  if (!hit) return;
  // A zero normal cannot be normalised, so up stands in for it.
  const Vector3 n = glm::length(hit->normal) > 0 ? glm::normalize(hit->normal) : Vector3(0, 1, 0);
  Vector3 v = worldSpace() || !gameObject() ? p.velocity : transform()->rotation() * p.velocity;
  const Vector3 vn = glm::dot(v, n) * n;
  const Vector3 impact = v;
  // Reverses the normal part scaled by bounce, then damps everything: (3,-4,0) on a floor with
  // bounce 0.5 and dampen 0 leaves as (3,2,0).
  v = (v - vn - vn * bounce) * (1 - dampen);
  // Lifted slightly off the surface so the next segment does not start on it.
  p.position = FromWorld(hit->point + n * 1e-3f);
  p.velocity = worldSpace() || !gameObject() ? v : glm::inverse(transform()->rotation()) * v;
  p.remainingLifetime -= lifetimeLoss * p.startLifetime;
  if (report && hit->object) collisions_.push_back({hit->point, n, impact, Handle<GameObject>(hit->object)});
}

void ParticleSystem::ReportCollisions() {
  if (!sendCollisionMessages || collisions_.empty()) return;
  std::vector<Handle<GameObject>> others;
  // Many particles hitting one object make a single message per frame.
  for (const auto& c : collisions_)
    if (std::find(others.begin(), others.end(), c.other) == others.end()) others.push_back(c.other);
  Handle<GameObject> self(gameObject());
  // Listeners may destroy anything, this system included: every step re-checks its handles.
  auto notify = [](const Handle<GameObject>& target, const Handle<GameObject>& other) {
    GameObject* go = target.Get();
    if (!go) return;
    // Gathered before any call, because a listener may change the component list being walked.
    std::vector<Handle<Component>> listeners;
    for (const auto& c : go->components())
      if (dynamic_cast<ParticleCollisionListener*>(c.get())) listeners.emplace_back(c.get());
    for (const auto& h : listeners)
      if (Component* c = h.Get(); c && c->isActiveAndEnabled())
        dynamic_cast<ParticleCollisionListener*>(c)->OnParticleCollision(other.Get());
  };
  // From here only locals are used, as a listener may already have destroyed this system.
  for (const auto& other : others) {
    notify(other, self);
    notify(self, other);
  }
}

std::vector<ParticleCollisionEvent> ParticleSystem::GetCollisionEvents(const GameObject* other) const {
  std::vector<ParticleCollisionEvent> out;
  for (const auto& c : collisions_)
    if (!other || c.other.Get() == other) out.push_back(c);
  return out;
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  out = particles_;
  return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
  // A negative count takes the whole list; a larger one is cut to its size.
  const size_t n = count < 0 ? in.size() : std::min(in.size(), static_cast<size_t>(count));
  particles_.clear();
  for (size_t i = 0; i < n && particleCount() < maxParticles; ++i)
    if (in[i].remainingLifetime > 0) particles_.push_back(in[i]);
}

Vector3 ParticleSystem::ToWorld(const Vector3& p) const {
  return worldSpace() || !gameObject() ? p : transform()->TransformPoint(p);
}

Vector3 ParticleSystem::FromWorld(const Vector3& p) const {
  return worldSpace() || !gameObject() ? p : transform()->InverseTransformPoint(p);
}

}  // namespace engine
