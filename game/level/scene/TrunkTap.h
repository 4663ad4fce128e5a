#pragma once
// Passes a tap on the trunk's collider to the scripted day's controller, by the name of its
// handler; the controller decides whether the tap counts.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsListener.h"

namespace game {

class TrunkTap : public engine::Component, public engine::PhysicsListener {
 public:
  ENGINE_COMPONENT(TrunkTap, void)
  static void Describe(engine::TypeBuilder<TrunkTap>& t);

  engine::Handle<engine::GameObject> target;
  std::string method = "SetTrunkIsClick";

  void OnMouseUpAsButton() override;
};

}  // namespace game
