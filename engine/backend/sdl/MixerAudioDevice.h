#pragma once
// The engine's sound output on SDL2_mixer: each voice plays its clip on one mixer channel and its
// one-shots on channels of their own; volumes are the voice's times the listener's. Clips are
// decoded (WAV or OGG) once per file and kept while the device lives.
//
//   engine::AudioSystem::UseDeviceFactory([] { return engine::sdl::MixerAudioDevice::OpenOrNull(); });
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine::sdl {

class MixerAudioDevice final : public AudioDevice {
  struct Key {
    explicit Key() = default;
  };

 public:
  // Null with `error` set when there is no sound card (or no audio driver).
  static std::unique_ptr<MixerAudioDevice> Open(std::string* error);
  // The mixer, or the headless device (which records what played) when the mixer cannot open.
  static std::unique_ptr<AudioDevice> OpenOrNull();

  explicit MixerAudioDevice(Key) {}
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  void Play(int voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
  void PlayOneShot(int voice, std::shared_ptr<const AudioClip> clip, float volumeScale, const VoiceSettings& settings) override;
  void Stop(int voice) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void Configure(int voice, const VoiceSettings& settings) override;
  void Release(int voice) override;
  bool IsPlaying(int voice) const override;
  float Position(int voice) const override;
  void SetListenerVolume(float volume) override;
  void SetListenerPaused(bool paused) override;
  void Update(float seconds) override;

 private:
  struct Channel {
    int index = -1;
    int serial = 0;  // the claim this voice holds on the channel
    float volumeScale = 1;
  };
  struct Voice {
    VoiceSettings settings;
    std::shared_ptr<const AudioClip> clip;
    Channel main;
    std::vector<Channel> oneShots;
    float position = 0;
    bool paused = false;
  };

  Mix_Chunk* ChunkFor(const AudioClip& clip);
  int Start(Mix_Chunk* chunk, bool loop, int& serial);
  bool Owns(const Channel& c) const;
  void Halt(Channel& c);
  void ApplyVolume(const Voice& v);
  int MixerVolume(const VoiceSettings& s, float scale) const;

  using ChunkPtr = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;
  std::map<std::string, ChunkPtr> chunks_;
  std::map<int, Voice> voices_;
  std::vector<int> channelSerial_;  // the serial of the claim each mixer channel last took
  int nextSerial_ = 1;
  float listenerVolume_ = 1;
  bool listenerPaused_ = false;
  bool audioInit_ = false;
  bool mixerOpen_ = false;
};

}  // namespace engine::sdl
