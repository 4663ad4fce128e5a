#pragma once
// The headless sound output: plays nothing, but keeps time like a real mixer (a clip that does
// not loop stops after its length) and records every start, so tests can hear what the game
// played, when, and how loud.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
 public:
  struct PlayRecord {
    int voice = 0;
    std::string clip;  // the clip's resource path
    float volume = 0;  // asked for (a one-shot's volume scale times its voice's volume)
    bool loop = false;
    bool mute = false;
    bool oneShot = false;
    double startTime = 0;         // engine real time at the start
    float effectiveVolume = 0;    // as heard then: volume times listener volume, 0 when muted
  };

  void Play(int voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
  void PlayOneShot(int voice, std::shared_ptr<const AudioClip> clip, float volumeScale,
                   const VoiceSettings& settings) override;
  void Stop(int voice) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void Configure(int voice, const VoiceSettings& settings) override;
  void Release(int voice) override;
  bool IsPlaying(int voice) const override;
  float Position(int voice) const override;
  void SetListenerVolume(float volume) override { listenerVolume_ = volume; }
  void SetListenerPaused(bool paused) override { listenerPaused_ = paused; }
  void Update(float seconds) override;

  // What tests look at.
  const std::vector<PlayRecord>& Played() const { return played_; }
  void ClearPlayed() { played_.clear(); }
  // How loud the voice is heard now (0 when it plays nothing).
  float EffectiveVolume(int voice) const;
  // Resource paths of the clips heard now (main clips and one-shots), in voice order.
  std::vector<std::string> Audible() const;
  int OneShotsPlaying(int voice) const;
  float listenerVolume() const { return listenerVolume_; }
  bool listenerPaused() const { return listenerPaused_; }
  size_t VoiceCount() const { return voices_.size(); }

 private:
  struct Layer {
    std::shared_ptr<const AudioClip> clip;
    float position = 0;
    float volumeScale = 1;
  };
  struct VoiceState {
    VoiceSettings settings;
    std::shared_ptr<const AudioClip> clip;
    float position = 0;
    bool running = false;  // started and not finished or stopped
    bool paused = false;
    std::vector<Layer> oneShots;
  };

  float Heard(const VoiceState& v, float volumeScale) const;
  void Record(int voice, const AudioClip& clip, const VoiceSettings& s, float volumeScale, bool oneShot);
  double Now() const;

  std::map<int, VoiceState> voices_;
  std::vector<PlayRecord> played_;
  float listenerVolume_ = 1;
  bool listenerPaused_ = false;
  double clock_ = 0;  // own time, for a device driven without an engine
};

}  // namespace engine
