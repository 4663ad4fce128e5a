#pragma once
// A loose thing in a rear trunk. Once the trunk is open it glows; a tap either finds contraband
// (everything in the trunk disappears and the pop-up shows what it was) or takes a harmless item,
// which flies out towards the officer. When the last harmless one is out, they all drop back in
// and the trunk check passes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsListener.h"

namespace engine {
class Collider;
class OutlineHighlight;
}  // namespace engine

namespace game {

class Item : public engine::Component, public engine::PhysicsListener {
 public:
  ENGINE_COMPONENT(Item, void)
  static void Describe(engine::TypeBuilder<Item>& t);

  static constexpr float kFlyTime = 0.5f;
  static constexpr float kFlyRise = 3;
  static constexpr int kFlyPoints = 10;
  // Where a taken item lands: on the ground, this far short of the camera.
  static constexpr float kLandBeforeCamera = 2;
  static constexpr float kDropHeight = 0.6f;
  static constexpr float kDropTime = 0.5f;

  bool IsContraband = false;
  // The picture "Contraband/<PicId>" and the name "@<nameKey>" of the pop-up.
  int PicId = 1;
  int nameKey = 1001;

  void SetOutLineVisible(bool able);
  // Back into the trunk: from a little above its place, dropping in.
  void GoBack();
  void OnMouseUpAsButton() override;

  bool ShowLine() const { return ShowLine_; }
  const engine::Vector3& NormalPos() const { return NormalPos_; }

 protected:
  void Start() override;

 private:
  void FlyOut();

  engine::Vector3 NormalPos_{0, 0, 0};
  std::vector<engine::Handle<engine::OutlineHighlight>> doorOutline;
  engine::Handle<engine::Collider> itemCollider;
  bool ShowLine_ = false;
  bool started_ = false;
};

}  // namespace game
