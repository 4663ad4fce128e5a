#pragma once
// The colleague who walks up and salutes when the officer has risen in rank. Hidden outside the
// ceremony; back at his own spot afterwards.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class Peaple;

class ManPolice : public engine::Component {
 public:
  ENGINE_COMPONENT(ManPolice, void)
  static void Describe(engine::TypeBuilder<ManPolice>& t);

  static constexpr float kTurnTime = 0.25f;
  static constexpr float kSaluteTime = 2.0f;
  static constexpr float kWalkBackTime = 1.0f;

  static engine::Handle<ManPolice> Inst;
  engine::Handle<Peaple> peaple;
  engine::Vector3 rotation{0, 0, 0};
  engine::Vector3 position{0, 0, 0};

  static void SetTarget(engine::Transform* target, float time);
  void SaluteFinish();

 protected:
  void Awake() override;
};

}  // namespace game
