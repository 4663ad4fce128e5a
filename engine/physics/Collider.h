#pragma once
// Base of every collider: a shape on the object, solid or a trigger volume. A collider belongs to
// the nearest rigid body up the hierarchy and moves with it; without one it is static and follows
// its own transform (tweens and direct moves included), polled at every physics step.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
  ENGINE_COMPONENT(Collider, void)
  static void Describe(TypeBuilder<Collider>& t);

  Collider() = default;
  ~Collider() override = default;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  // The nearest active rigid body on this object or above it, or null when the collider is static.
  Rigidbody* attachedRigidbody() const;

  // Bumped whenever the shape must be rebuilt (size, radius, points, trigger flag).
  int shapeVersion() const { return shapeVersion_; }

 protected:
  friend class PhysicsWorld;
  // Offset of the shape from the object's origin, in the object's unscaled local frame.
  virtual Vector3 shapeCenter() const { return {0, 0, 0}; }
  // False while there is nothing to collide with (a mesh collider without points).
  virtual bool HasShape() const { return true; }
  // The Bullet shape at this world scale; `dynamic` is set when a moving body will carry it.
  virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale, bool dynamic) const = 0;
  // Character controllers move themselves and never join a rigid body.
  virtual bool isCharacter() const { return false; }

  void ShapeChanged();
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool isTrigger_ = false;
  int shapeVersion_ = 0;
};

}  // namespace engine
