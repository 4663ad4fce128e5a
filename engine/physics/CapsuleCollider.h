#pragma once
// A capsule of `radius` and total `height` (caps included) around `center`, along the local
// axis `direction` (0 = x, 1 = y, 2 = z).
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  ENGINE_COMPONENT(CapsuleCollider, Collider)
  static void Describe(TypeBuilder<CapsuleCollider>& t);

  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  int direction() const { return direction_; }
  void SetDirection(int axis);

 protected:
  Vector3 shapeCenter() const override { return center_; }
  std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale, bool dynamic) const override;

 private:
  Vector3 center_{0, 0, 0};
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

}  // namespace engine
