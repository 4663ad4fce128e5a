/*
 * Plays a click sound for the widget on the same object. Start subscribes to a toggle or a button,
 * depending on buttontype, and keeps its handle and listener token. The callbacks consult the
 * voice setting when they fire, and OnDestroy unsubscribes with the stored pair.
 */
#include "game/core/ButtonSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/core/Common.h"
#include "game/core/Voice.h"

namespace game {

void ButtonSound::Describe(engine::TypeBuilder<ButtonSound>& t) {
  t.Field("buttontype", &ButtonSound::buttontype).Field("muscitype", &ButtonSound::muscitype);
}

void ButtonSound::Start() {
  // A Toggle type without a toggle component subscribes to nothing; it does not fall back to a
  // button.
  if (buttontype == ButtonType::Toggle) {
    if (auto* toggle = GetComponent<engine::Toggle>()) {
      toggle_ = toggle;
      token_ = toggle->onValueChanged.AddListener([this](bool isOn) { OnToggleChanged(isOn); });
    }
  } else if (auto* button = GetComponent<engine::Button>()) {
    button_ = button;
    token_ = button->onClick.AddListener([this] { OnClick(); });
  }
}

void ButtonSound::OnDestroy() {
  // One token serves both branches because Start fills at most one of the handles.
  if (button_) button_->onClick.RemoveListener(token_);
  if (toggle_) toggle_->onValueChanged.RemoveListener(token_);
}

void ButtonSound::OnClick() {
  if (!Voice::GetVoice() || muscitype != MusciType::Normal) return;
  // "Common:close" has no row in the sound table: close buttons stay silent (with a warning).
  Common::PlaySoundEffect(buttontype == ButtonType::Close ? kCloseSound : kButtonSound);
}

void ButtonSound::OnToggleChanged(bool isOn) {
  if (!isOn || !Voice::GetVoice() || muscitype != MusciType::Normal) return;
  Common::PlaySoundEffect(kButtonSound);
}

}  // namespace game
