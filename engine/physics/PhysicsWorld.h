#pragma once
// The physics of one engine (a service): the Bullet world behind the collider and rigid body
// components, stepped at a fixed 50 Hz inside the frame loop, with queries, contact and trigger
// reports, and taps of the primary pointer on colliders.
//
// Components register themselves; the world polls them at each step (enabled flags, hierarchy,
// scale, poses), so tweens and direct transform moves need no notification. Bullet objects are
// owned here and reach components only through weak handles.
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;
class CharacterController;

// Which pairs without a moving (non-kinematic) body still report contacts.
enum class ContactPairsMode { Default, KinematicKinematic, KinematicStatic, All };

class PhysicsWorld : public EngineService {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The current engine's physics, created on first use.
  static PhysicsWorld& Current();
  // The same without creating it: null when none exists yet.
  static PhysicsWorld* Find();

  Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& g);
  ContactPairsMode contactPairsMode() const { return contactPairsMode_; }
  void SetContactPairsMode(ContactPairsMode mode) {
    contactPairsMode_ = mode;
    MarkDirty();
  }
  // Raycasts and overlaps find trigger volumes too unless told otherwise.
  bool queriesHitTriggers = true;

  // Wiring for taps: the main camera's ray through a screen pixel (none: no camera, no taps),
  // and whether the interface is under the pointer (a press there is not a tap on the scene).
  std::function<std::optional<Ray>(Vector2 screenPixel)> screenPointToRay;
  std::function<bool()> pointerOverUI;

  // Nearest hit within maxDistance on the layers of layerMask.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                    uint32_t layerMask = Layers::kDefaultRaycastLayers);
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, bool hitTriggers);
  // Every hit, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                     uint32_t layerMask = Layers::kDefaultRaycastLayers);
  // Colliders touching the sphere.
  std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, uint32_t layerMask = Layers::kAllLayers);

  // One fixed step now (the frame loop calls this as time accrues).
  void Simulate(float seconds);
  // Brings Bullet up to date with the components (queries do this by themselves once a frame).
  void SyncTransforms();
  int64_t stepCount() const { return stepCount_; }
  // Seconds of scaled time not yet simulated.
  double pendingTime() const { return accumulator_; }

  // Registration, called by the components.
  void AddCollider(Collider* collider);
  void AddBody(Rigidbody* body);
  // Something about a collider or body changed (enabled, shape, settings): who is in the world and
  // as what is worked out again at the next sync.
  void MarkDirty() {
    dirty_ = true;
    ++structureVersion_;
  }

  struct SweepHit {
    float distance = 0;
    Vector3 normal{0, 0, 0};
    Vector3 point{0, 0, 0};
  };
  // A capsule of the controller's size swept from `center` along `motion`; solid colliders only.
  std::optional<SweepHit> SweepCharacter(const CharacterController& self, const Vector3& center,
                                         const Vector3& motion, float radius, float height);

 private:
  struct Impl;
  void OnPhysicsPhase();
  void OnInputPhase();
  // `forStep`: for a step, which may leave static colliders that nothing could touch where
  // they were (the next query places them).
  void Sync(bool forStep);
  void SyncIfStale();
  std::vector<RaycastHit> RayQuery(const Ray& ray, float maxDistance, uint32_t layerMask, bool hitTriggers,
                                   bool nearestOnly);

  std::unique_ptr<Impl> impl_;
  Vector3 gravity_{0, -9.81f, 0};
  ContactPairsMode contactPairsMode_ = ContactPairsMode::Default;
  double accumulator_ = 0;
  int64_t stepCount_ = 0;
  int64_t syncedFrame_ = -1;
  bool dirty_ = true;
  uint64_t structureVersion_ = 1;
  std::vector<int> hooks_;
};

}  // namespace engine
