#pragma once
// One flame of a burning car: lit by the level, it shrinks while the water jet hits it and goes
// out for good once it has had `time` seconds of water; left alone it waits a moment and regrows.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "engine/render/ParticleCollisionListener.h"

#include <string>
#include <vector>

namespace engine {
class Template;
}

namespace game {

class Fire : public engine::Component, public engine::ParticleCollisionListener {
 public:
  ENGINE_COMPONENT(Fire, void)
  static void Describe(engine::TypeBuilder<Fire>& t);

  static constexpr float ReFireTime = 0.5f;
  static constexpr float ShowTime = 0.5f;

  engine::Handle<engine::Transform> fire;
  engine::Handle<engine::Transform> smoke;
  engine::Handle<engine::Transform> ProgressPos;
  float time = 1;
  float waterTime = 0;
  float WaitReFireTime = 0;
  engine::Vector3 oriScale{1, 1, 1};

  void ShowFire();
  // The share of the water that puts the flame out, 0 to 1 (a flame that needs none is out).
  float WaterFraction() const;
  // One frame of water: what a hit of the jet does.
  void TakeWater(float seconds);

  void OnParticleCollision(engine::GameObject* other) override;

  // What keeps the burning cars of a template from being put out: a car with no active flame, a
  // day with a burning car and no water cannon.
  static std::vector<std::string> CheakBurningCars(const engine::Template& tpl);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void UpdateScale();
};

}  // namespace game
