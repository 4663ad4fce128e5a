#pragma once
// The plain click sound of an interface button, "Common:button".
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

namespace game {

class ButtonSoundEffect : public engine::Component {
 public:
  ENGINE_COMPONENT(ButtonSoundEffect, void)
  static void Describe(engine::TypeBuilder<ButtonSoundEffect>& t);

  enum class ButtonType { Nomal = 0 };

  ButtonType type = ButtonType::Nomal;

  // What the button's click listener calls.
  void OnClick();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::Button> button_;
  engine::ListenerToken token_ = 0;
};

}  // namespace game
