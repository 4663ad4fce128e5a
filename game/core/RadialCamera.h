#pragma once
// The radial-blur camera: each activation pulses the blur once (0 to -0.5 in 0.75 s, back in
// 0.25 s) and then switches its own object off.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class Camera;
class RadialBlur;
}  // namespace engine

namespace game {

class RadialCamera : public engine::Component {
 public:
  ENGINE_COMPONENT(RadialCamera, void)
  static void Describe(engine::TypeBuilder<RadialCamera>&) {}

  engine::Handle<engine::Camera> cam;
  engine::Handle<engine::RadialBlur> rb;

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace game
