#pragma once
// The 2D sound player, on the application object: the audio listener, one looping background
// source (which also carries one-shots) and a pool of effect sources. Every effect it starts
// gets an id of its own; an idle source is reused under a new id before a new one is made.
// Object Pool: the first two effect sources are kept for good, the rest are cleared away once
// a second when idle.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class KvSound2D : public engine::Component {
 public:
  ENGINE_COMPONENT(KvSound2D, void)
  static void Describe(engine::TypeBuilder<KvSound2D>&) {}

  struct PlayingEffectInfo {
    engine::Handle<engine::AudioSource> Source;
    float StartTime = 0;  // real time since start-up of the last start
    bool IsInPool = false;
    int KeyEffectId = 0;
    bool IsPause = false;
  };

  // Raised with the new flag whenever Mute is set.
  class MuteEvent {
   public:
    int Add(std::function<void(bool isMute)> listener);
    void Remove(int token);
    void Invoke(bool isMute) const;

   private:
    std::vector<std::pair<int, std::function<void(bool)>>> listeners_;
    int next_ = 1;
  };

  static constexpr const char* audioClipPathPrefix = "Audio/";
  static constexpr int EFFECT_SOURCE_POOL_SIZE = 2;
  static constexpr float EFFECT_MIN_PLAY_TIME = 0.1f;
  static constexpr const char* kMuteKey = "isSound2DMute";
  static constexpr const char* kMuteSoundEffectKey = "isSound2DMuteSoundEffect";
  static constexpr const char* kMuteBackgroundKey = "isSound2DMuteBackground";
  static constexpr const char* kMissingClipLog = "KvSound2D: not found audio clip ";

  static KvSound2D* Instance() { return s_instance.Get(); }
  static MuteEvent& OnMuteCallback();
  // The clip name of the background music last started in this run.
  static std::string& s_lastPlayingBgMusicName();

  // Effects: each does nothing (or gives -1 or false) while there is no player.
  static int PlayEffect(std::shared_ptr<engine::AudioClip> clip, bool loop, float volume, float delay);
  static int PlayEffect(const std::string& clipName, bool loop, float volume, float delay);
  static void PlayEffectOneShot(std::shared_ptr<engine::AudioClip> clip, float volume);
  static void PlayEffectOneShot(const std::string& clipName, float volume);
  static void StopEffect(int id);
  static void StopAllEffect();
  static void StopAllEffectExcept(int id);
  static bool IsPlaying(int id);
  static void PauseEffect(int id);
  static void ResumeEffect(int id);
  // Null for an unknown id, or while there is no player.
  static PlayingEffectInfo* FindEffect(int id);

  // Background music: the same clip name is not started again.
  static void PlayBackgroundMusic(const std::string& name, float volume);
  static void PlayBackgroundMusic(std::shared_ptr<engine::AudioClip> clip, float volume);
  static void PauseBackgroundMusic();
  static void ResumeBackgroundMusic();

  static void CreateAudioListener();
  static void RemoveAudioListener();

  // Stored flags (int preferences, 1 is on). Mute silences everything through the listener.
  static bool Mute();
  static void SetMute(bool mute);
  static bool MuteSoundEffect();
  static void SetMuteSoundEffect(bool mute);
  static bool MuteBackground();
  static void SetMuteBackground(bool mute);

  // For tests and the automation driver.
  const std::map<int, PlayingEffectInfo>& Effects() const { return m_allEffectDict; }
  engine::AudioSource* BackgroundSource() const { return m_bgAudioSource.Get(); }
  // The once-a-second clean-up, by hand.
  void CleanUpIdleEffects();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  int DoPlayEffect(std::shared_ptr<engine::AudioClip> clip, bool loop, float volume, float delay);
  void DoStopEffect(int id);
  void StopEntries(int exceptId, bool except);
  PlayingEffectInfo TakeIdleEntry(float now);
  void DoPlayBackgroundMusic(std::shared_ptr<engine::AudioClip> clip, float volume);

  static engine::Handle<KvSound2D> s_instance;

  bool active_ = false;  // false for a second player, which does nothing at all
  engine::Handle<engine::AudioListener> m_audioListener;
  engine::Handle<engine::AudioSource> m_bgAudioSource;
  int m_lastEffectId = 1024;
  std::map<int, PlayingEffectInfo> m_allEffectDict;  // by id, oldest first
};

}  // namespace game
