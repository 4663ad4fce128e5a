#pragma once
// Conversions between the engine's glm types and Bullet's, and the module's shared shape limits.
// Internal to the physics module's sources.
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/math/Math.h"

namespace engine::bullet {

// Bullet keeps a thin skin around convex shapes; ours is small because the game's props are small.
inline constexpr float kMargin = 0.01f;
// No shape is thinner than this, so a zero size never reaches Bullet as a degenerate shape.
inline constexpr float kMinExtent = 0.0005f;

inline bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool Finite(const Quaternion& q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }
// A half size or radius Bullet can take: finite, positive, never degenerate.
inline float Extent(float v) { return std::isfinite(v) ? std::max(std::abs(v), kMinExtent) : kMinExtent; }
inline Vector3 Extent(const Vector3& v) { return {Extent(v.x), Extent(v.y), Extent(v.z)}; }

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion ToGlm(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

inline std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float height, int axis, const Vector3& scale) {
  const Vector3 s = Extent(scale);
  const float along = axis == 0 ? s.x : axis == 2 ? s.z : s.y;
  const float across = axis == 0 ? std::max(s.y, s.z) : axis == 2 ? std::max(s.x, s.y) : std::max(s.x, s.z);
  const float r = Extent(radius * across);
  // The height counts the two caps; Bullet wants the straight part between them.
  const float straight = std::isfinite(height) ? std::max(std::abs(height) * along - 2 * r, 0.0f) : 0.0f;
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, straight);
  if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, straight);
  return std::make_unique<btCapsuleShape>(r, straight);
}

}  // namespace engine::bullet
