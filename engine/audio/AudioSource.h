#pragma once
// A sound emitter on an object: one clip at a time, looped or not, with one-shots on top.
// Playback goes through the engine's AudioSystem, so the same source is heard on the desktop
// mixer and counted by the headless device in tests.
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
 public:
  ENGINE_COMPONENT(AudioSource, void)
  static void Describe(TypeBuilder<AudioSource>& t);

  enum class RolloffMode { Logarithmic = 0, Linear = 1 };

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A different clip stops what the source plays.
  void SetClip(std::shared_ptr<AudioClip> clip);
  // The clip by resource path, as templates name it ("" for none).
  std::string clipPath() const;
  void SetClipPath(const std::string& resourcePath);

  bool loop() const { return settings_.loop; }
  void SetLoop(bool loop);
  float volume() const { return settings_.volume; }
  void SetVolume(float volume);  // clamped to 0..1
  // A muted source keeps playing, unheard.
  bool mute() const { return settings_.mute; }
  void SetMute(bool mute);
  float pitch() const { return settings_.pitch; }
  void SetPitch(float pitch);

  // Starts the clip from its beginning (again, when it plays).
  void Play();
  void PlayDelayed(float seconds);
  // The clip once over whatever the source plays, at volumeScale times the source's volume.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  void Pause();
  void UnPause();
  void Stop();

  // Playing, or waiting for a delayed start; false while paused or once a clip that does not
  // loop has run out.
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const;

  bool playOnAwake = true;
  // Placement in the world, for a device that places sounds; the headless one ignores them.
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 500;
  RolloffMode rolloffMode = RolloffMode::Logarithmic;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int Voice();
  void Apply();
  bool CanPlay() const;

  std::shared_ptr<AudioClip> clip_;
  VoiceSettings settings_;
  int voice_ = 0;  // 0 until the first sound
};

}  // namespace engine
