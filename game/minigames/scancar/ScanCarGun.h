#pragma once
// The laser speed gun: a beam from the muzzle along its forward axis that reads the first
// traffic car in its path. The beam's line is also the gun's switch: hidden, it reads nothing.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class LineRenderer;
}

namespace game {

class ScanCarGun : public engine::Component {
 public:
  ENGINE_COMPONENT(ScanCarGun, void)
  static void Describe(engine::TypeBuilder<ScanCarGun>& t);

  static constexpr float Range = 100;

  static engine::Handle<ScanCarGun> Inst;
  engine::Handle<engine::Transform> shoot;
  engine::Handle<engine::LineRenderer> line;
  std::uint32_t layerMask = 0;

  static void SetVisible(bool able);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace game
