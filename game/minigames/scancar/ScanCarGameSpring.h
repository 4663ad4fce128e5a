#pragma once
// The spike strip: it comes out across the road in front of the chosen car and pulls that car in,
// unless a car standing over it touches it first; then that car is pushed off the road and judged.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsListener.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

class ScanCar;

class ScanCarGameSpring : public engine::Component, public engine::PhysicsListener {
 public:
  ENGINE_COMPONENT(ScanCarGameSpring, void)
  static void Describe(engine::TypeBuilder<ScanCarGameSpring>& t);

  static constexpr const char* OutState = "ScanCarSpringOut";
  static constexpr const char* InState = "ScanCarSpringIn";
  static constexpr float CheckTime = 0.5f;
  static constexpr float PullTime = 0.5f;
  static constexpr float PullGap = 10;
  static constexpr float PushDistance = 25;
  static constexpr float PushTime = 0.5f;

  engine::Handle<engine::Animator> animator;
  bool IsCollision = false;

  void DoOut(ScanCar* car);
  // Out on the road and still waiting for the car it came out for.
  bool IsOut() const { return out_; }

 protected:
  void OnTriggerEnter(engine::Collider* other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void Play(const char* state);
  void GoIn();
  void OnContact(engine::Collider* other);
  bool out_ = false;
  // The deployment's one car is taken (by a contact or by the pull): later contacts are ignored.
  bool taken_ = false;
};

}  // namespace game
