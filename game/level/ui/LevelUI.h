#pragma once
// The level interface; its static entry points do nothing while no interface exists.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class LevelUI : public engine::Component {
 public:
  ENGINE_COMPONENT(LevelUI, void)
  static void Describe(engine::TypeBuilder<LevelUI>&) {}

  static engine::Handle<LevelUI> Inst;
  static bool IsFirstIn;
  static bool GoHome;
  static int OldRoleSkinId;
  static bool CheakSignInUI;

  // The full-screen input mask shown while the SDK has not let the game start.
  static void SetMaskVisible(bool able);
  // Removes the level interface when one is open (the result screen takes the screen over).
  static void Close();
};

}  // namespace game
