#pragma once
// The tutorial overlay that draws the finger over the control the player should use next.
#include "engine/core/TypeRegistry.h"
#include "game/core/ScreenBase.h"

namespace game {

class NewHelp : public ScreenBase<NewHelp> {
 public:
  ENGINE_COMPONENT(NewHelp, void)
  static void Describe(engine::TypeBuilder<NewHelp>&) {}

  static constexpr const char* USERKEY = "newhelp";
};

}  // namespace game
