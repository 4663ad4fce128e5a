#pragma once
// Observer of particle hits: a component implementing it hears, once a frame, that particles of a
// system touched a collider of its object (`other` is the system's object), and the system's own
// object hears it too (`other` is the object hit).
namespace engine {

class GameObject;

class ParticleCollisionListener {
 public:
  virtual ~ParticleCollisionListener() = default;
  virtual void OnParticleCollision(GameObject* other) = 0;
};

}  // namespace engine
