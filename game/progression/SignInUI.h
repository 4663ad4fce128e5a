#pragma once
// The daily-bonus dialog.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class SignInUI : public engine::Component {
 public:
  ENGINE_COMPONENT(SignInUI, void)
  static void Describe(engine::TypeBuilder<SignInUI>&) {}

  static engine::Handle<SignInUI> Inst;
  static SignInUI* Create();
};

}  // namespace game
