#pragma once
// An upright capsule that walks by sweeping: it slides along what it meets, stops at walls and
// knows when it stands on something. Trigger volumes see it; rigid bodies bump into it.
#include "engine/physics/Collider.h"

namespace engine {

namespace CollisionFlags {
constexpr int None = 0;
constexpr int Sides = 1;
constexpr int Above = 2;
constexpr int Below = 4;
}  // namespace CollisionFlags

class CharacterController : public Collider {
  ENGINE_COMPONENT(CharacterController, Collider)
  static void Describe(TypeBuilder<CharacterController>& t);

  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  // Steepest ground, in degrees, that still counts as standing.
  float slopeLimit() const { return slopeLimit_; }
  void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }

  // Moves by `motion` (world units), sliding along obstacles; returns CollisionFlags bits.
  int Move(const Vector3& motion);
  // Walks at `speed` (units per second, its y ignored) for this frame, falling under gravity;
  // returns whether it stands on something afterwards.
  bool SimpleMove(const Vector3& speed);

  bool isGrounded() const { return (collisionFlags_ & CollisionFlags::Below) != 0; }
  int collisionFlags() const { return collisionFlags_; }
  // Of the last move.
  Vector3 velocity() const { return velocity_; }

 protected:
  Vector3 shapeCenter() const override { return center_; }
  std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale, bool dynamic) const override;
  bool isCharacter() const override { return true; }

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  Vector3 center_{0, 0, 0};
  float slopeLimit_ = 45;
  int collisionFlags_ = CollisionFlags::None;
  Vector3 velocity_{0, 0, 0};
  float fallSpeed_ = 0;
};

}  // namespace engine
