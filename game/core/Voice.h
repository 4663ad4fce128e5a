#pragma once
// The three settings switches (sound effects, music, vibration), the background music's
// started and paused state, and the global mute while a full-screen ad plays.
// Each switch is the stored text "1" (on) or "0" (off); never stored is on, and only "1" is on.
#include <string>

namespace game {

class Voice {
 public:
  static constexpr const char* voice = "GameSetting_voice";
  static constexpr const char* music = "GameSetting_music";
  static constexpr const char* haptic = "GameSetting_haptic";

  // The run's music state (a new run starts with "BGM:bg", not started, not paused).
  static std::string& BgMusicName();
  static bool& IsPlayingBackMusic();
  static bool& IsPauseBackMusic();

  static bool GetVoice();
  static void SetVoice(bool able);
  static bool GetMusic();
  // With DoMusic, the music follows the switch at once (started or resumed, or paused).
  static void SetMusic(bool able, bool DoMusic);
  static bool GetHaptic();
  static void SetHaptic(bool able);

  static void PlayBgMusic();
  static void PauseBackMusic();
  static void PlayNewBgMusic(const std::string& musicName);

  // Ads silence everything through the listener, whatever the switches say.
  static void PauseGlobalVoice();
  static void ResumeGlobalVoice();
};

}  // namespace game
