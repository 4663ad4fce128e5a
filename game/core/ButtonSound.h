#pragma once
// The click sound of an interface button or toggle: "Common:button" on a click (or a toggle
// switched on), "Common:close" for a close button.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvent.h"

namespace game {

class ButtonSound : public engine::Component {
 public:
  ENGINE_COMPONENT(ButtonSound, void)
  static void Describe(engine::TypeBuilder<ButtonSound>& t);

  enum class ButtonType { Button = 0, Toggle = 1, Close = 2 };
  enum class MusciType { Normal = 0 };

  static constexpr const char* kButtonSound = "Common:button";
  static constexpr const char* kCloseSound = "Common:close";

  ButtonType buttontype = ButtonType::Button;
  MusciType muscitype = MusciType::Normal;

  // What the widget's listeners call.
  void OnClick();
  void OnToggleChanged(bool isOn);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::Button> button_;
  engine::Handle<engine::Toggle> toggle_;
  engine::ListenerToken token_ = 0;
};

}  // namespace game
