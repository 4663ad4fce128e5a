/*
 * Keeps the sound, music and vibration switches in GameSetting and steers the background music by
 * two flags, started and paused. The flags live in an engine service, so the music methods share
 * them without an object of their own. PlayBgMusic uses them to choose between starting, resuming
 * and leaving the music alone.
 */
#include "game/core/Voice.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "game/core/Common.h"
#include "game/core/GameSetting.h"
#include "game/core/KvSound2D.h"

namespace game {

namespace {
struct MusicState : engine::EngineService {
  std::string BgMusicName = "BGM:bg";
  bool IsPlayingBackMusic = false;
  bool IsPauseBackMusic = false;
};
MusicState& State() { return engine::Engine::Current().Service<MusicState>(); }

bool SwitchOn(const char* key) { return GameSetting::GetConfig(key, "1") == "1"; }
void StoreSwitch(const char* key, bool able) { GameSetting::SetConfig(key, able ? "1" : "0", true); }
}  // namespace

std::string& Voice::BgMusicName() { return State().BgMusicName; }
bool& Voice::IsPlayingBackMusic() { return State().IsPlayingBackMusic; }
bool& Voice::IsPauseBackMusic() { return State().IsPauseBackMusic; }

bool Voice::GetVoice() { return SwitchOn(voice); }
void Voice::SetVoice(bool able) { StoreSwitch(voice, able); }
bool Voice::GetMusic() { return SwitchOn(music); }

void Voice::SetMusic(bool able, bool DoMusic) {
  // Stored first because PlayBgMusic reads the switch again and would return while it is still
  // off.
  StoreSwitch(music, able);
  if (!DoMusic) return;
  if (able)
    PlayBgMusic();
  else
    PauseBackMusic();
}

bool Voice::GetHaptic() { return SwitchOn(haptic); }
void Voice::SetHaptic(bool able) { StoreSwitch(haptic, able); }

void Voice::PlayBgMusic() {
  if (!GetMusic()) return;
  if (IsPlayingBackMusic()) {
    // Switched back on: go on from where the music was paused, not from the start.
    if (IsPauseBackMusic()) {
      KvSound2D::ResumeBackgroundMusic();
      IsPauseBackMusic() = false;
    }
    return;
  }
  Common::PlayBackground(BgMusicName());
  IsPlayingBackMusic() = true;
}

void Voice::PauseBackMusic() {
  // The started flag stays set, which is how PlayBgMusic knows to resume rather than start over.
  IsPauseBackMusic() = true;
  KvSound2D::PauseBackgroundMusic();
}

void Voice::PlayNewBgMusic(const std::string& musicName) {
  if (!GetMusic()) return;
  BgMusicName() = musicName;
  IsPlayingBackMusic() = true;
  // The new track starts from its beginning, so an earlier pause no longer applies.
  IsPauseBackMusic() = false;
  Common::PlayBackground(musicName);
}

void Voice::PauseGlobalVoice() { engine::AudioListener::SetVolume(0); }
void Voice::ResumeGlobalVoice() { engine::AudioListener::SetVolume(1); }

}  // namespace game
