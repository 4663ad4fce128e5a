/*
 * Declares the settings dialog, a screen whose nodes are listed by macro and whose behaviour is
 * two switches, a privacy button and an animated close. Start sets everything up, the Change
 * handlers alter one switch each, and BeginClose is the common way out. The dialog keeps its own
 * copies of the switch states and writes each change through to Voice. A closing dialog lives on
 * until its shrink tween has ended, so it can exist beside a newly opened one.
 */
#pragma once
// The settings dialog: the sound-effects and music switches and the privacy page. It pops open
// with a springy scale and shrinks away when closed.
#include "engine/tween/Tween.h"
#include "engine/ui/UiEvent.h"
#include "game/core/ButtonSoundEffect.h"
#include "game/core/ScreenBase.h"

namespace game {

// ScreenBase takes the class itself as its template argument and supplies the shared parts, among
// them the `Inst` reference that Close works on.
class GameSettingUI : public ScreenBase<GameSettingUI> {
 public:
  ENGINE_COMPONENT(GameSettingUI, void)
  static void Describe(engine::TypeBuilder<GameSettingUI>& t);

  // Each entry below gives an accessor used in the .cpp: SCREEN_NODE(voiceOn) is reached as
  // vqvoiceOn(), and SCREEN_NODE_COMPONENT(voiceOn, Button) as vqvoiceOn_Button(). Callers test
  // the result for null, so a listed node may be absent from the layout. The names here must match
  // those used in the calls.
  SCREEN_ROOT(GameSettingUI)
  SCREEN_NODE(mask)
  SCREEN_NODE_COMPONENT(mask, CanvasRenderer)
  SCREEN_NODE_COMPONENT(mask, Image)
  SCREEN_NODE(bg)
  SCREEN_NODE_COMPONENT(bg, CanvasRenderer)
  SCREEN_NODE_COMPONENT(bg, Image)
  SCREEN_NODE(close)
  SCREEN_NODE_COMPONENT(close, CanvasRenderer)
  SCREEN_NODE_COMPONENT(close, Image)
  SCREEN_NODE_COMPONENT(close, Button)
  SCREEN_NODE_COMPONENT(close, ButtonSoundEffect)
  SCREEN_NODE(voice)
  SCREEN_NODE(voiceOn)
  SCREEN_NODE_COMPONENT(voiceOn, CanvasRenderer)
  SCREEN_NODE_COMPONENT(voiceOn, Image)
  SCREEN_NODE_COMPONENT(voiceOn, Button)
  SCREEN_NODE(voiceOnButton)
  SCREEN_NODE_COMPONENT(voiceOnButton, CanvasRenderer)
  SCREEN_NODE_COMPONENT(voiceOnButton, Image)
  SCREEN_NODE_COMPONENT(voiceOnButton, Button)
  SCREEN_NODE(voiceOnPoint)
  SCREEN_NODE_COMPONENT(voiceOnPoint, CanvasRenderer)
  SCREEN_NODE_COMPONENT(voiceOnPoint, Image)
  SCREEN_NODE(voiceOff)
  SCREEN_NODE_COMPONENT(voiceOff, CanvasRenderer)
  SCREEN_NODE_COMPONENT(voiceOff, Image)
  SCREEN_NODE_COMPONENT(voiceOff, Button)
  SCREEN_NODE_COMPONENT(voiceOff, ButtonSoundEffect)
  SCREEN_NODE(voiceOffButton)
  SCREEN_NODE_COMPONENT(voiceOffButton, CanvasRenderer)
  SCREEN_NODE_COMPONENT(voiceOffButton, Image)
  SCREEN_NODE_COMPONENT(voiceOffButton, Button)
  SCREEN_NODE_COMPONENT(voiceOffButton, ButtonSoundEffect)
  SCREEN_NODE(voiceOffPoint)
  SCREEN_NODE_COMPONENT(voiceOffPoint, CanvasRenderer)
  SCREEN_NODE_COMPONENT(voiceOffPoint, Image)
  SCREEN_NODE(music)
  SCREEN_NODE(musicOn)
  SCREEN_NODE_COMPONENT(musicOn, CanvasRenderer)
  SCREEN_NODE_COMPONENT(musicOn, Image)
  SCREEN_NODE_COMPONENT(musicOn, Button)
  SCREEN_NODE_COMPONENT(musicOn, ButtonSoundEffect)
  SCREEN_NODE(musicOnButton)
  SCREEN_NODE_COMPONENT(musicOnButton, CanvasRenderer)
  SCREEN_NODE_COMPONENT(musicOnButton, Image)
  SCREEN_NODE_COMPONENT(musicOnButton, Button)
  SCREEN_NODE_COMPONENT(musicOnButton, ButtonSoundEffect)
  SCREEN_NODE(musicOnPoint)
  SCREEN_NODE_COMPONENT(musicOnPoint, CanvasRenderer)
  SCREEN_NODE_COMPONENT(musicOnPoint, Image)
  SCREEN_NODE(musicOff)
  SCREEN_NODE_COMPONENT(musicOff, CanvasRenderer)
  SCREEN_NODE_COMPONENT(musicOff, Image)
  SCREEN_NODE_COMPONENT(musicOff, Button)
  SCREEN_NODE_COMPONENT(musicOff, ButtonSoundEffect)
  SCREEN_NODE(musicOffButton)
  SCREEN_NODE_COMPONENT(musicOffButton, CanvasRenderer)
  SCREEN_NODE_COMPONENT(musicOffButton, Image)
  SCREEN_NODE_COMPONENT(musicOffButton, Button)
  SCREEN_NODE_COMPONENT(musicOffButton, ButtonSoundEffect)
  SCREEN_NODE(musicOffPoint)
  SCREEN_NODE_COMPONENT(musicOffPoint, CanvasRenderer)
  SCREEN_NODE_COMPONENT(musicOffPoint, Image)
  SCREEN_NODE(privacy)
  SCREEN_NODE_COMPONENT(privacy, CanvasRenderer)
  SCREEN_NODE_COMPONENT(privacy, Image)
  SCREEN_NODE_COMPONENT(privacy, Button)
  SCREEN_NODE_COMPONENT(privacy, ButtonSoundEffect)

  static constexpr float kPopTime = 0.25f;

  // The switches as shown.
  bool voice = true;
  // Like `voice`, this initial value is overwritten from the Voice settings in Start, before the
  // switches are first drawn.
  bool music = true;

  // Shrinks the open dialog away; nothing when none is open. The dialog stops being `Inst` at
  // once, so a Create while it shrinks opens a fresh dialog and a second Close finds none.
  static void Close();

  // True from the first BeginClose until the object is destroyed, which includes the time the
  // panel spends shrinking.
  bool IsClosing() const { return closing_; }

 protected:
  void Start() override;

 private:
  // Both Update methods only show or hide nodes; they neither read nor write the stored settings.
  void UpdateVoice();
  void UpdateMusic();
  void VoiceChange();
  void MusicChange();
  void OpenPrivacy();
  // Called when the opening tween completes, or directly from Start when there is no panel to
  // animate.
  void BindClose();
  // Detaches the dialog from `Inst`, stops the opening tween, then shrinks the panel and destroys
  // the root object. A second call returns at once.
  void BeginClose();
  // Adds a null check in front of the base class's Listen, for handlers that are members of this
  // class.
  void Listen(Button* button, void (GameSettingUI::*change)());

  // Set once and never cleared: a dialog that has started to close cannot be reopened.
  bool closing_ = false;
  // The opening tween, kept so that BeginClose can kill it midway; the closing tween is not
  // stored.
  engine::Tween pop_;
};

}  // namespace game
