#pragma once
// The shoot-out's cover: where the officer squats and the camera looks from, and the muzzle
// flashes that light up on it one after another while the gunmen fire.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {
class Template;
}

namespace game {

class Obstacle : public engine::Component {
 public:
  ENGINE_COMPONENT(Obstacle, void)
  static void Describe(engine::TypeBuilder<Obstacle>& t);

  static inline engine::Handle<Obstacle> Inst;

  engine::Handle<engine::Transform> rolePos;
  engine::Handle<engine::Transform> cameraPos;
  std::vector<engine::Handle<engine::GameObject>> effectList;

  static constexpr float gapTime = 0.2f;
  static constexpr float CameraMoveTime = 0.25f;

  static void MoveTarget();
  static void SetStop();

  int GetEffectIndex() const { return EffectIndex; }
  bool GetIsStop() const { return IsStop; }

  // What keeps a map's shoot-out from being played: gunmen in a trunk with no cover in the map, a
  // cover without its officer's or camera's spot, or one without a single flash to show.
  static std::vector<std::string> CheakMap(const engine::Template& tpl);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Show();
  static void RaiseGunmen();
  void NextEffect();

  float time = gapTime;
  int EffectIndex = 0;
  bool IsStop = false;
};

}  // namespace game
