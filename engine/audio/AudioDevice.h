#pragma once
// What the engine asks of a sound output: voices that play one clip at a time (plus one-shots
// layered on top), and one listener over all of them. The headless NullAudioDevice is the
// default; a desktop backend implements the same verbs on a real mixer.
//
// Voices are small integers handed out by the AudioSystem; a device makes its per-voice state
// on the first call that names a voice and drops it on Release. Delays are not the device's
// business: the AudioSystem calls Play when a delayed start comes due.
#include <memory>

namespace engine {

class AudioClip;

struct VoiceSettings {
  float volume = 1;  // 0..1
  bool mute = false;
  bool loop = false;
  float pitch = 1;  // playback speed; a device without pitch control may ignore it
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Starts `clip` on the voice from its beginning, replacing what the voice played.
  virtual void Play(int voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) = 0;
  // Plays `clip` once over whatever the voice plays, at volumeScale times the voice's volume.
  virtual void PlayOneShot(int voice, std::shared_ptr<const AudioClip> clip, float volumeScale,
                           const VoiceSettings& settings) = 0;
  // Stop ends the voice's clip and its one-shots; Pause and Resume hold and continue both.
  virtual void Stop(int voice) = 0;
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
  // New volume, mute, loop or pitch for what the voice is playing.
  virtual void Configure(int voice, const VoiceSettings& settings) = 0;
  // The voice is gone for good (its source was destroyed).
  virtual void Release(int voice) = 0;

  // The voice's clip is running: started, not paused, not finished, not stopped.
  virtual bool IsPlaying(int voice) const = 0;
  // Seconds into the voice's clip.
  virtual float Position(int voice) const = 0;

  // The listener: one volume over every voice, and a pause of everything.
  virtual void SetListenerVolume(float volume) = 0;
  virtual void SetListenerPaused(bool paused) = 0;

  // Advances playback by `seconds` of real time; called once a frame.
  virtual void Update(float seconds) = 0;
};

}  // namespace engine
