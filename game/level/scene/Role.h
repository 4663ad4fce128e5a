#pragma once
// The officer avatar.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class Role : public engine::Component {
 public:
  ENGINE_COMPONENT(Role, void)
  static void Describe(engine::TypeBuilder<Role>&) {}

  static engine::Handle<Role> Inst;

 protected:
  void Awake() override { Inst = this; }
};

}  // namespace game
