#pragma once
// A box of `size` around `center`, in the object's local frame.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  ENGINE_COMPONENT(BoxCollider, Collider)
  static void Describe(TypeBuilder<BoxCollider>& t);

  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& s);

 protected:
  Vector3 shapeCenter() const override { return center_; }
  std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale, bool dynamic) const override;

 private:
  Vector3 center_{0, 0, 0};
  Vector3 size_{1, 1, 1};
};

}  // namespace engine
