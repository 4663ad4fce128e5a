/*
 * Publishes a sphere's centre and radius as properties and builds a Bullet sphere from the radius
 * and scale; each setter stores its value before calling ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletConvert.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& t) {
  t.Property("center", &SphereCollider::center, &SphereCollider::SetCenter)
      .Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetCenter(const Vector3& c) {
  center_ = c;
  ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale, bool) const {
  const Vector3 s = bullet::Extent(scale);
  // With radius 0.5 and extents (1, 3, 2) the product is 0.5 * 3 = 1.5.
  const float r = bullet::Extent(radius_ * std::max(s.x, std::max(s.y, s.z)));
  return std::make_unique<btSphereShape>(r);
}

}  // namespace engine
