/*
 * Holds the scene anchors of the decoration and registers the component in `Inst` on Awake, which
 * Show needs before it can do anything.
 */
#pragma once
// Anchors of the home's decoration; only the camera pose is used.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class HomeDecoration : public engine::Component {
 public:
  ENGINE_COMPONENT(HomeDecoration, void)
  static void Describe(engine::TypeBuilder<HomeDecoration>& t);

  static engine::Handle<HomeDecoration> Inst;

  engine::Handle<engine::Transform> carPos;
  engine::Handle<engine::Transform> skyPos;
  engine::Handle<engine::Transform> liftingLeverPos;
  engine::Handle<engine::Transform> wallPos;
  engine::Handle<engine::Transform> decoratePos;
  engine::Handle<engine::Transform> cameraPos;

  static void Show();

 protected:
  // With several in the scene, the last one to awake is the one Show uses.
  void Awake() override { Inst = this; }
};

}  // namespace game
