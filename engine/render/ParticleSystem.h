#pragma once
// A CPU particle system: emission over time and in bursts from a shape, lifetime, speed, size,
// colour, gravity, local or world simulation, a particle cap and prewarm. Game code may read and
// rewrite the live particles each frame (the coins pulled to the money counter); particles can hit
// colliders and report it to components (the water jet on the flames).
//
// Simulation runs after LateUpdate, so what a component writes in Update or LateUpdate is what the
// system moves on from. Random picks come from the engine's seeded source, so runs repeat.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleTypes.h"

namespace engine {

class ParticleSystem : public Component {
  ENGINE_COMPONENT(ParticleSystem, void)
  static void Describe(TypeBuilder<ParticleSystem>& t);

  // What a moving particle met along its step: installed by the physics module; without one,
  // particles fly through everything.
  struct Hit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 1, 0};
    GameObject* object = nullptr;
  };
  using CollisionQuery = std::function<std::optional<Hit>(const Vector3& from, const Vector3& to, uint32_t layerMask)>;
  static void SetCollisionQuery(CollisionQuery query);
  static const CollisionQuery& collisionQuery();

  // Main settings.
  float duration = 5;  // one emission cycle
  bool looping = true;
  bool prewarm = false;
  bool playOnAwake = true;
  MinMax startLifetime{5};
  MinMax startSpeed{5};
  MinMax startSize{1};
  Color startColor = Color::White();
  // A picture each particle shows (tinted by its colour); a soft round dot when empty.
  std::string sprite;
  float gravityModifier = 0;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  int maxParticles = 1000;
  float simulationSpeed = 1;
  bool useUnscaledTime = false;
  // Emission.
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;
  // Shape, in the system's own space; particles leave along the shape's outward direction
  // (+Z for the point, the cone's axis spread by its angle).
  EmitterShape shape = EmitterShape::Cone;
  float shapeRadius = 1;
  float shapeAngle = 25;  // cone half angle, degrees
  Vector3 shapeBoxSize{1, 1, 1};
  // Collision with the world's colliders.
  bool collisionEnabled = false;
  uint32_t collisionLayerMask = 0xffffffffu;
  float bounce = 0.5f;       // share of the normal speed kept
  float dampen = 0;          // share of the speed lost per hit
  float lifetimeLoss = 0;    // share of the start lifetime lost per hit
  bool sendCollisionMessages = true;

  void Play();
  // Stops emitting; live particles run out their lives unless `clear`.
  void Stop(bool clear = false);
  void Pause() { paused_ = true; }
  void Clear() { particles_.clear(); }
  // Emits `count` particles at once (even when stopped).
  void Emit(int count);
  // Advances by `seconds` at once (also what prewarm does).
  void Simulate(float seconds);

  // From Play until Stop, or until a system that does not loop has emitted its cycle and its
  // last particle died.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isEmitting() const { return playing_ && emitting_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  // Still emitting, or holding live particles.
  bool IsAlive() const { return isEmitting() || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }

  // Resizes `out` to the live particle count and copies them; returns the count.
  int GetParticles(std::vector<Particle>& out) const;
  const std::vector<Particle>& particles() const { return particles_; }
  // Replaces the live particles by the first `count` of `in`; a particle with no lifetime left dies.
  void SetParticles(const std::vector<Particle>& in, int count = -1);
  // World position of a particle position in this system's simulation space, and back.
  Vector3 ToWorld(const Vector3& simulationPosition) const;
  Vector3 FromWorld(const Vector3& worldPosition) const;

  // Hits of the last simulated frame against `other` (every object when null).
  std::vector<ParticleCollisionEvent> GetCollisionEvents(const GameObject* other = nullptr) const;

  // One frame of simulation (the particle service calls it).
  void Tick(float scaledDelta, float unscaledDelta);

  int shapeIndex() const { return static_cast<int>(shape); }
  void SetShapeIndex(int s);
  bool worldSpace() const { return simulationSpace == SimulationSpace::World; }
  void SetWorldSpace(bool w) { simulationSpace = w ? SimulationSpace::World : SimulationSpace::Local; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Step(float dt, bool report);
  void EmitOne();
  void EmitFor(float from, float to);
  void Collide(Particle& p, const Vector3& before, bool report);
  void ReportCollisions();

  std::vector<Particle> particles_;
  std::vector<ParticleCollisionEvent> collisions_;
  float time_ = 0;          // seconds into the current cycle
  float emitCarry_ = 0;     // fractional particles owed by the rate
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
};

}  // namespace engine
