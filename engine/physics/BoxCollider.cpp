/*
 * Turns a center and size into a Bullet box; each setter calls ShapeChanged, which bumps the shape
 * version and marks the world dirty.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletConvert.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
  t.Property("center", &BoxCollider::center, &BoxCollider::SetCenter)
      .Property("size", &BoxCollider::size, &BoxCollider::SetSize);
}

void BoxCollider::SetCenter(const Vector3& c) {
  center_ = c;
  ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& s) {
  size_ = s;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale, bool) const {
  // btBoxShape takes half extents: size 2 at scale -3 gives 2 * 3 * 0.5 = 3, the mirrored sign
  // dropped by Extent.
  const Vector3 half = bullet::Extent(size_ * bullet::Extent(scale) * 0.5f);
  auto shape = std::make_unique<btBoxShape>(bullet::ToBt(half));
  // The margin sits inside the box, but must not swallow a thin one.
  shape->setMargin(std::min(bullet::kMargin, glm::min(half.x, glm::min(half.y, half.z)) * 0.5f));
  return shape;
}

}  // namespace engine
