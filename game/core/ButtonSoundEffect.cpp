/*
 * Plays the shared button sound when the button on the same object is clicked: Start subscribes
 * and keeps the token, and OnDestroy unsubscribes with it.
 */
#include "game/core/ButtonSoundEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/core/ButtonSound.h"
#include "game/core/Common.h"
#include "game/core/Voice.h"

namespace game {

void ButtonSoundEffect::Describe(engine::TypeBuilder<ButtonSoundEffect>& t) {
  t.Field("type", &ButtonSoundEffect::type);
}

void ButtonSoundEffect::Start() {
  if (auto* button = GetComponent<engine::Button>()) {
    button_ = button;
    token_ = button->onClick.AddListener([this] { OnClick(); });
  }
}

void ButtonSoundEffect::OnDestroy() {
  if (button_) button_->onClick.RemoveListener(token_);
}

void ButtonSoundEffect::OnClick() {
  // The voice setting is read at click time, so a change applies without subscribing again.
  if (Voice::GetVoice() && type == ButtonType::Nomal) Common::PlaySoundEffect(ButtonSound::kButtonSound);
}

}  // namespace game
