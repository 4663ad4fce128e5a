#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void Rigidbody::Describe(TypeBuilder<Rigidbody>& t) {
  t.Property("mass", &Rigidbody::mass, &Rigidbody::SetMass)
      .Property("drag", &Rigidbody::drag, &Rigidbody::SetDrag)
      .Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag)
      .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
      .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
      .Property("constraints", &Rigidbody::constraints, &Rigidbody::SetConstraints)
      .Property("velocity", &Rigidbody::velocity, &Rigidbody::SetVelocity)
      .Property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::SetAngularVelocity);
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().AddBody(this); }

void Rigidbody::OnDisable() {
  // Its colliders stand alone from the next sync on; the world only needs to know something changed.
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->MarkDirty();
}

void Rigidbody::SetMass(float mass) {
  // A body without mass would be a wall; the smallest mass keeps it a body.
  mass_ = std::isfinite(mass) && mass > 1e-7f ? mass : 1e-7f;
  Changed();
}

void Rigidbody::SetDrag(float drag) {
  drag_ = std::max(drag, 0.0f);
  Changed();
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = std::max(drag, 0.0f);
  Changed();
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  Changed();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  if (kinematic) {
    velocity_ = angularVelocity_ = Vector3(0);
    velocityDirty_ = angularVelocityDirty_ = true;
  }
  Changed();
}

void Rigidbody::SetConstraints(int constraints) {
  constraints_ = constraints & RigidbodyConstraints::FreezeAll;
  Changed();
}

// A NaN pushed into the simulation would spread to every body it touches; such calls are dropped.
void Rigidbody::SetVelocity(const Vector3& v) {
  if (!bullet::Finite(v)) return;
  velocity_ = v;
  velocityDirty_ = true;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  if (!bullet::Finite(w)) return;
  angularVelocity_ = w;
  angularVelocityDirty_ = true;
}

Vector3 Rigidbody::position() const { return movePosition_ ? *movePosition_ : transform()->position(); }

Quaternion Rigidbody::rotation() const { return moveRotation_ ? *moveRotation_ : transform()->rotation(); }

void Rigidbody::MovePosition(const Vector3& p) {
  if (bullet::Finite(p)) movePosition_ = p;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  if (bullet::Finite(q) && glm::dot(q, q) > 1e-12f) moveRotation_ = glm::normalize(q);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!bullet::Finite(force)) return;
  switch (mode) {
    case ForceMode::Force: force_ += force; break;
    case ForceMode::Acceleration: force_ += force * mass_; break;
    case ForceMode::Impulse: impulse_ += force; break;
    case ForceMode::VelocityChange: impulse_ += force * mass_; break;
  }
  wakeRequested_ = true;
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!bullet::Finite(torque)) return;
  // Torques go through the world's inertia there; the acceleration modes are turned into
  // torques and angular impulses of a unit inertia, which is what a player can tell apart.
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration: torque_ += torque; break;
    case ForceMode::Impulse:
    case ForceMode::VelocityChange: torqueImpulse_ += torque; break;
  }
  wakeRequested_ = true;
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
  if (!bullet::Finite(force) || !bullet::Finite(worldPoint)) return;
  AddForce(force, mode);
  const Vector3 arm = worldPoint - position();
  const Vector3 torque = glm::cross(arm, mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange ? force * mass_ : force);
  AddTorque(torque, mode);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& explosionPosition, float radius, float upwardsModifier,
                                  ForceMode mode) {
  // The blast is lowered by the upwards modifier, so bodies are thrown up as well as away.
  if (!std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) || !bullet::Finite(explosionPosition))
    return;
  const Vector3 centre = explosionPosition - Vector3(0, upwardsModifier, 0);
  Vector3 away = position() - centre;
  const float distance = glm::length(away);
  if (radius > 0 && glm::length(position() - explosionPosition) > radius) return;
  // A body sitting on the blast has no direction away from it: it goes straight up, never NaN.
  away = distance > 1e-5f ? away / distance : Vector3(0, 1, 0);
  const float falloff = radius > 0 ? std::max(0.0f, 1.0f - glm::length(position() - explosionPosition) / radius) : 1.0f;
  AddForce(away * (force * falloff), mode);
}

void Rigidbody::WakeUp() { wakeRequested_ = true; }

}  // namespace engine
