#pragma once
// The skin house at home: its camera anchor and the anchor the skin row is laid out on. Entering
// runs the curtain, moves the camera in and opens the skin shop; the shop's close leaves the same way.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/ED_Void.h"

namespace game {

class SkinHouse : public engine::Component {
 public:
  ENGINE_COMPONENT(SkinHouse, void)
  static void Describe(engine::TypeBuilder<SkinHouse>& t);

  static engine::Handle<SkinHouse> Inst;

  engine::Handle<engine::Transform> cameraPos;
  engine::Handle<engine::Transform> rolePos;
  bool IsOpen = false;

  // Enters the house; nothing without one.
  static void OpenSkin();
  // Leaves the house when the shop was opened from it; `finishCall` runs while the curtain covers the view.
  static void Close(ED_Void finishCall);
  void OpenFinish();

 protected:
  void Awake() override { Inst = this; }
};

}  // namespace game
