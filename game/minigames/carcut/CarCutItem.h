#pragma once
// One piece of loot inside a car-cut panel. It is bound to its panel when the panel is cut; a
// tap then takes it: it vanishes and its picture flies into the screen's next empty slot.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsListener.h"

namespace game {

class Scratch;

class CarCutItem : public engine::Component, public engine::PhysicsListener {
 public:
  ENGINE_COMPONENT(CarCutItem, void)
  static void Describe(engine::TypeBuilder<CarCutItem>& t);

  // The picture "Contraband/<picId>".
  int picId = 1;
  engine::Handle<Scratch> scratch;

  void SetScratch(Scratch* panel);
  void OnMouseUpAsButton() override;
};

}  // namespace game
