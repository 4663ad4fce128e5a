/*
 * Runs the settings dialog from opening to destruction. Start copies the two switch states from
 * Voice, draws them, wires the buttons and grows the panel from nothing; the close button is wired
 * when that tween completes. A tap on a switch flips the local copy, passes it to Voice and
 * redraws. Closing goes through BeginClose, whether it comes from the button or from the static
 * Close, and the closing_ flag lets it run once.
 */
#include "game/core/GameSettingUI.h"

#include "engine/tween/Tweens.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Voice.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

void GameSettingUI::Describe(engine::TypeBuilder<GameSettingUI>& t) {
  t.Field("voice", &GameSettingUI::voice).Field("music", &GameSettingUI::music);
}

void GameSettingUI::Start() {
  voice = Voice::GetVoice();
  music = Voice::GetMusic();
  UpdateVoice();
  UpdateMusic();

  // The on and off nodes of a switch, and the button inside each, share one handler that flips the
  // state, so it does not matter which of them was tapped.
  Listen(vqvoiceOffButton_Button(), &GameSettingUI::VoiceChange);
  Listen(vqvoiceOff_Button(), &GameSettingUI::VoiceChange);
  Listen(vqvoiceOnButton_Button(), &GameSettingUI::VoiceChange);
  Listen(vqvoiceOn_Button(), &GameSettingUI::VoiceChange);
  Listen(vqmusicOffButton_Button(), &GameSettingUI::MusicChange);
  Listen(vqmusicOff_Button(), &GameSettingUI::MusicChange);
  Listen(vqmusicOnButton_Button(), &GameSettingUI::MusicChange);
  Listen(vqmusicOn_Button(), &GameSettingUI::MusicChange);
  Listen(vqprivacy_Button(), &GameSettingUI::OpenPrivacy);

  engine::Transform* bg = vqbgTransform();
  if (!bg) {
    // A dialog without its panel still has to be closable.
    BindClose();
    return;
  }
  // The tween below scales up to 1, so the panel has to start from zero for the growth to show.
  bg->SetLocalScale({0, 0, 0});
  // The close button stays dead until the dialog has popped open, so the tap that opened it
  // cannot close it again.
  pop_ = engine::Tweens::Scale(bg, 1.0f, kPopTime).SetEase(engine::Ease::OutBack).OnComplete(Guard([this] {
    BindClose();
  }));
}

// Skips a button the screen does not have, so a layout lacking one of them still opens.
void GameSettingUI::Listen(Button* button, void (GameSettingUI::*change)()) {
  if (!button) return;
  // The Component:: qualifier is needed because this class's own Listen hides the base function of
  // that name.
  Component::Listen(button->onClick, change);
}

void GameSettingUI::UpdateVoice() {
  // The on and off nodes are opposites: one is shown exactly when the other is hidden, and a node
  // that is absent is passed over.
  if (engine::GameObject* on = vqvoiceOn()) on->SetActive(voice);
  if (engine::GameObject* off = vqvoiceOff()) off->SetActive(!voice);
}

void GameSettingUI::UpdateMusic() {
  if (engine::GameObject* on = vqmusicOn()) on->SetActive(music);
  if (engine::GameObject* off = vqmusicOff()) off->SetActive(!music);
}

void GameSettingUI::VoiceChange() {
  voice = !voice;
  Voice::SetVoice(voice);
  UpdateVoice();
}

void GameSettingUI::MusicChange() {
  music = !music;
  // The music follows the switch at once, not at the next level.
  Voice::SetMusic(music, true);
  UpdateMusic();
}

void GameSettingUI::OpenPrivacy() { QuorvaneHelper::OpenGDPR(); }

void GameSettingUI::BindClose() {
  // Once closing has begun, the close button must not be wired any more.
  if (closing_) return;
  Button* close = vqclose_Button();
  if (!close) return;
  Component::Listen(close->onClick, &GameSettingUI::BeginClose);
}

void GameSettingUI::Close() {
  GameSettingUI* ui = Inst.Get();
  if (!ui) return;
  ui->BeginClose();
}

void GameSettingUI::BeginClose() {
  if (closing_) return;
  closing_ = true;
  // Inst is cleared only if it still names this dialog, so closing an old one cannot drop the
  // reference to a newer one.
  if (Inst.Get() == this) Inst = nullptr;
  if (engine::GameObject* close = vqclose()) close->SetActive(false);
  // The opening tween may still be running; left alive, it would pull the scale towards 1 while
  // the closing tween pulls it towards 0.
  pop_.Kill();
  engine::Transform* bg = vqbgTransform();
  // With no panel there is nothing to shrink, so the dialog is destroyed at once.
  if (!bg) {
    engine::Object::Destroy(gameObject());
    return;
  }
  // The callback holds a handle to the root object rather than `this`: if the object is gone
  // before the tween ends, Get gives null and nothing is destroyed twice.
  engine::Handle<engine::GameObject> root(gameObject());
  engine::Tweens::Scale(bg, 0.0f, kPopTime).SetEase(engine::Ease::InBack).OnComplete([root] {
    if (engine::GameObject* go = root.Get()) engine::Object::Destroy(go);
  });
}

}  // namespace game
