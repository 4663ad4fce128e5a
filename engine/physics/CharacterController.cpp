#include "engine/physics/CharacterController.h"

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

namespace {
// The gap kept between the capsule and what it stands on or leans against, so the next sweep
// starts clear of it.
constexpr float kSkin = 0.01f;
constexpr int kSlideIterations = 4;
}  // namespace

void CharacterController::Describe(TypeBuilder<CharacterController>& t) {
  t.Property("radius", &CharacterController::radius, &CharacterController::SetRadius)
      .Property("height", &CharacterController::height, &CharacterController::SetHeight)
      .Property("center", &CharacterController::center, &CharacterController::SetCenter)
      .Property("slopeLimit", &CharacterController::slopeLimit, &CharacterController::SetSlopeLimit);
}

void CharacterController::SetRadius(float r) {
  radius_ = std::max(r, bullet::kMinExtent);
  ShapeChanged();
}

void CharacterController::SetHeight(float h) {
  height_ = std::max(h, 0.0f);
  ShapeChanged();
}

void CharacterController::SetCenter(const Vector3& c) {
  center_ = c;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CharacterController::BuildShape(const Vector3&, bool) const {
  // Always upright and unscaled: walking must not depend on how the model is scaled.
  return bullet::MakeCapsule(radius_, height_, 1, Vector3(1));
}

int CharacterController::Move(const Vector3& motion) {
  collisionFlags_ = CollisionFlags::None;
  Transform* t = transform();
  if (!t || !std::isfinite(motion.x + motion.y + motion.z)) return collisionFlags_;
  const Vector3 start = t->position() + center_;
  if (!bullet::Finite(start)) return collisionFlags_;
  Vector3 position = start;
  Vector3 remaining = motion;
  const float groundCos = std::cos(std::clamp(slopeLimit_, 0.0f, 90.0f) * math::kDeg2Rad);
  PhysicsWorld& world = PhysicsWorld::Current();
  if (isActiveAndEnabled()) {
    for (int i = 0; i < kSlideIterations; ++i) {
      const float length = glm::length(remaining);
      if (length < 1e-6f) break;
      const Vector3 dir = remaining / length;
      // Looking one skin farther than the move finds what is already within the skin.
      const auto hit = world.SweepCharacter(*this, position, dir * (length + kSkin), radius_, height_);
      if (!hit || hit->distance - kSkin >= length) {
        position += remaining;
        break;
      }
      const float travel = std::clamp(hit->distance - kSkin, 0.0f, length);
      position += dir * travel;
      if (hit->normal.y >= groundCos)
        collisionFlags_ |= CollisionFlags::Below;
      else if (hit->normal.y <= -0.7f)
        collisionFlags_ |= CollisionFlags::Above;
      else
        collisionFlags_ |= CollisionFlags::Sides;
      // What is left of the move slides along the surface.
      Vector3 rest = dir * (length - travel);
      rest -= hit->normal * glm::dot(rest, hit->normal);
      remaining = rest;
    }
  } else {
    position += motion;
  }
  t->SetPosition(position - center_);
  const float dt = Engine::TryCurrent() ? Engine::Current().time().deltaTime : 0.0f;
  velocity_ = dt > 0 ? (position - start) / dt : Vector3(0);
  return collisionFlags_;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
  const float dt = Engine::TryCurrent() ? Engine::Current().time().deltaTime : 0.0f;
  const float g = PhysicsWorld::Current().gravity().y;
  fallSpeed_ += g * dt;
  Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
  // Standing stops the fall; the next frame starts falling again from rest, which keeps the
  // controller pressed onto the ground and grounded.
  if (isGrounded()) fallSpeed_ = 0;
  else if (collisionFlags_ & CollisionFlags::Above) fallSpeed_ = std::min(fallSpeed_, 0.0f);
  return isGrounded();
}

}  // namespace engine
