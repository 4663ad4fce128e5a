#pragma once
// The running engine's audio: the output device, the voices of the audio sources, delayed
// starts, the listener's volume and pause, and the loaded clips. A frame hook advances it all at
// the start of each frame with real time, so sounds are not slowed by the time scale.
//
//   engine::AudioSystem::UseDeviceFactory([] { return std::make_unique<MixerDevice>(); });
//   // ... every engine made from now on plays through the mixer; tests keep the null device:
//   auto* heard = engine::AudioSystem::Current().nullDevice();
//   EXPECT_EQ(heard->Played().back().clip, "Audio/Money");
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioClip;
class NullAudioDevice;

class AudioSystem : public EngineService {
 public:
  using DeviceFactory = std::function<std::unique_ptr<AudioDevice>()>;

  AudioSystem();
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem& Current();
  // How the next engines make their device; null goes back to the headless one.
  static void UseDeviceFactory(DeviceFactory factory);

  AudioDevice& device() { return *device_; }
  // The headless device, or null when a real one plays.
  NullAudioDevice* nullDevice();

  // Voices, one per audio source.
  int CreateVoice() { return nextVoice_++; }
  void ReleaseVoice(int voice);
  // Starts after `delay` seconds of real time (at once for 0 or less).
  void Play(int voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, float delay);
  void PlayOneShot(int voice, std::shared_ptr<const AudioClip> clip, float volumeScale, const VoiceSettings& settings);
  void Stop(int voice);
  void Pause(int voice);
  void Resume(int voice);
  void Configure(int voice, const VoiceSettings& settings);
  // Playing, or waiting for a delayed start; false while paused.
  bool IsPlaying(int voice) const;
  float Position(int voice) const;

  // The listener, shared by every source.
  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);
  bool listenerPaused() const { return listenerPaused_; }
  void SetListenerPaused(bool paused);

  // Clips loaded by resource path.
  std::shared_ptr<AudioClip> CachedClip(const std::string& resourcePath) const;
  void CacheClip(const std::shared_ptr<AudioClip>& clip);

 private:
  struct Pending {
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    float remaining = 0;
    bool paused = false;
  };
  void Advance(float seconds);

  std::unique_ptr<AudioDevice> device_;
  std::map<int, Pending> pending_;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
  float listenerVolume_ = 1;
  bool listenerPaused_ = false;
  int nextVoice_ = 1;
  int hook_ = 0;
};

}  // namespace engine
