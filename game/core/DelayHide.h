#pragma once
// Hides its own object a fixed time after each activation.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class DelayHide : public engine::Component {
 public:
  ENGINE_COMPONENT(DelayHide, void)
  static void Describe(engine::TypeBuilder<DelayHide>& t);

  float time = 0.5f;

 protected:
  void OnEnable() override;

 private:
  engine::Routine HideLater();
};

}  // namespace game
