#pragma once
// A part of a car body that flashes red after a crash.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class CarColor : public engine::Component {
 public:
  ENGINE_COMPONENT(CarColor, void)
  static void Describe(engine::TypeBuilder<CarColor>& t);

  static constexpr float FlashGap = 0.25f;

  engine::Handle<engine::MeshRenderer> meshRenderer;
  engine::Color nomalColor{1, 1, 1, 1};
  bool IsFlash = false;
  float time = 0;
  bool IsRed = false;

  void Init();
  void SetFlashRed();
  void StopFlash();

 protected:
  void Update() override;

 private:
  void SetColor(const engine::Color& c);
};

}  // namespace game
