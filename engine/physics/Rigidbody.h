#pragma once
// A body moved by the simulation (or, when kinematic, by its transform and MovePosition), carrying
// every collider on its object and below it that has no nearer body of its own.
//
// Forces and impulses wait for the next physics step; velocities set here are the body's velocity
// from then on. The centre of mass is the object's origin.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {

class PhysicsWorld;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Bit values as the templates write them (so "rotation about y and z frozen" is 96).
namespace RigidbodyConstraints {
constexpr int None = 0;
constexpr int FreezePositionX = 2;
constexpr int FreezePositionY = 4;
constexpr int FreezePositionZ = 8;
constexpr int FreezeRotationX = 16;
constexpr int FreezeRotationY = 32;
constexpr int FreezeRotationZ = 64;
constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
constexpr int FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints

class Rigidbody : public Component {
  ENGINE_COMPONENT(Rigidbody, void)
  static void Describe(TypeBuilder<Rigidbody>& t);

  Rigidbody() = default;
  ~Rigidbody() override = default;

  float mass() const { return mass_; }
  void SetMass(float mass);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  // Switching to kinematic stops the body where it is.
  void SetIsKinematic(bool kinematic);
  int constraints() const { return constraints_; }
  void SetConstraints(int constraints);

  Vector3 velocity() const { return velocity_; }
  void SetVelocity(const Vector3& v);
  // Radians per second, about world axes.
  Vector3 angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(const Vector3& w);

  Vector3 position() const;
  Quaternion rotation() const;
  // Kinematic bodies travel there during the next step (pushing what is in the way);
  // dynamic bodies are placed there before it.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
  // Pushes away from `explosionPosition`, weaker with distance, nothing beyond `radius` (0: no limit).
  // A body at the centre of the explosion is thrown straight up.
  void AddExplosionForce(float force, const Vector3& explosionPosition, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  bool IsSleeping() const { return sleeping_; }
  void WakeUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void Changed() { ++settingsVersion_; }

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  int constraints_ = RigidbodyConstraints::None;
  int settingsVersion_ = 0;

  Vector3 velocity_{0, 0, 0};
  Vector3 angularVelocity_{0, 0, 0};
  bool velocityDirty_ = false;
  bool angularVelocityDirty_ = false;
  Vector3 stepStartVelocity_{0, 0, 0};  // before the last step's contacts changed it
  bool sleeping_ = false;
  bool wakeRequested_ = false;

  // Waiting for the next step, in world space.
  Vector3 force_{0, 0, 0};
  Vector3 torque_{0, 0, 0};
  Vector3 impulse_{0, 0, 0};
  Vector3 torqueImpulse_{0, 0, 0};
  std::optional<Vector3> movePosition_;
  std::optional<Quaternion> moveRotation_;
};

}  // namespace engine
