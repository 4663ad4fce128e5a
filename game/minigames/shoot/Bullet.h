#pragma once
// A bullet in flight: it spins about its own axis, a full turn a second, while it is shown.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class Bullet : public engine::Component {
 public:
  ENGINE_COMPONENT(Bullet, void)
  static void Describe(engine::TypeBuilder<Bullet>&) {}

  static constexpr float TurnsPerSecond = 1.0f;

 protected:
  void Update() override;
};

}  // namespace game
