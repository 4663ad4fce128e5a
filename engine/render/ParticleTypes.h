#pragma once
// Value types of the particle systems: a live particle, a value picked between two bounds, bursts
// and emitter shapes.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace engine {

class GameObject;

struct Particle {
  Vector3 position{0, 0, 0};  // in the system's simulation space
  Vector3 velocity{0, 0, 0};
  float startLifetime = 1;
  float remainingLifetime = 1;  // the particle dies when this reaches 0
  float startSize = 1;
  Color startColor = Color::White();
  uint32_t randomSeed = 0;

  float age() const { return startLifetime - remainingLifetime; }
};

// A constant, or a value picked uniformly between two bounds for each new particle.
// JSON: 2, [1, 3] or {"min": 1, "max": 3}.
struct MinMax {
  float min = 0;
  float max = 0;
  MinMax() = default;
  MinMax(float v) : min(v), max(v) {}
  MinMax(float lo, float hi) : min(lo), max(hi) {}
  bool operator==(const MinMax&) const = default;
};
void to_json(nlohmann::json& j, const MinMax& m);
void from_json(const nlohmann::json& j, MinMax& m);

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 1;
  bool operator==(const ParticleBurst&) const = default;
};
void to_json(nlohmann::json& j, const ParticleBurst& b);
void from_json(const nlohmann::json& j, ParticleBurst& b);

enum class EmitterShape { Point, Sphere, Hemisphere, Cone, Box, Circle };
enum class SimulationSpace { Local, World };

// One particle touching a collider this frame.
struct ParticleCollisionEvent {
  Vector3 intersection{0, 0, 0};  // world space
  Vector3 normal{0, 0, 0};
  Vector3 velocity{0, 0, 0};
  Handle<GameObject> other;  // the object of the collider hit
};

}  // namespace engine
