#pragma once
// The loading screen: its bar runs to 60 % in 5 s and waits there for the SDK.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class LoadingUI : public engine::Component {
 public:
  ENGINE_COMPONENT(LoadingUI, void)
  static void Describe(engine::TypeBuilder<LoadingUI>&) {}

  static engine::Handle<LoadingUI> Inst;
  static LoadingUI* Create();
  // The SDK has let the game start: the home and the first level are made, the bar runs out.
  static void StartGame();
};

}  // namespace game
