/*
 * Turns a component's calls into calls on one AudioSystem voice. The voice id is made at the first
 * start and kept until OnDestroy; before that the setters only fill settings_, which is handed
 * over with the start. Later changes reach a running sound through Apply. Disabling the component
 * stops its sound, and a start while it is disabled is refused with a warning.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
  t.Property("clip", &AudioSource::clipPath, &AudioSource::SetClipPath)
      .Property("loop", &AudioSource::loop, &AudioSource::SetLoop)
      .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
      .Property("mute", &AudioSource::mute, &AudioSource::SetMute)
      .Property("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Field("rolloffMode", &AudioSource::rolloffMode)
      .Method("Play", &AudioSource::Play)
      .Method("PlayDelayed", &AudioSource::PlayDelayed)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause)
      .Method("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  // A delayed start still waiting holds the old clip, so the voice is stopped before the clip
  // changes; the new clip is silent until the next Play.
  if (voice_) AudioSystem::Current().Stop(voice_);
  clip_ = std::move(clip);
}

std::string AudioSource::clipPath() const { return clip_ ? clip_->resourcePath() : std::string(); }

void AudioSource::SetClipPath(const std::string& resourcePath) {
  if (resourcePath.empty()) return SetClip(nullptr);
  auto loaded = AudioClip::Load(resourcePath);
  // A failed load still goes on to SetClip as null, so the source ends up stopped and without a
  // clip rather than keeping the old one.
  if (!loaded) Log::Warning("AudioSource on \"", name(), "\": no audio clip \"", resourcePath, "\"");
  SetClip(std::move(loaded));
}

void AudioSource::SetLoop(bool loop) {
  settings_.loop = loop;
  Apply();
}

void AudioSource::SetVolume(float volume) {
  settings_.volume = std::clamp(volume, 0.0f, 1.0f);
  Apply();
}

void AudioSource::SetMute(bool mute) {
  settings_.mute = mute;
  Apply();
}

void AudioSource::SetPitch(float pitch) {
  settings_.pitch = pitch;
  Apply();
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
  // The clip is tested first, so a source that has none does nothing and logs no warning.
  if (!clip_ || !CanPlay()) return;
  AudioSystem::Current().Play(Voice(), clip_, settings_, seconds);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip || !CanPlay()) return;
  AudioSystem::Current().PlayOneShot(Voice(), std::move(clip), volumeScale, settings_);
}

void AudioSource::Pause() {
  if (voice_) AudioSystem::Current().Pause(voice_);
}

void AudioSource::UnPause() {
  if (voice_) AudioSystem::Current().Resume(voice_);
}

void AudioSource::Stop() {
  if (voice_) AudioSystem::Current().Stop(voice_);
}

bool AudioSource::isPlaying() const { return voice_ && AudioSystem::Current().IsPlaying(voice_); }

float AudioSource::time() const { return voice_ ? AudioSystem::Current().Position(voice_) : 0.0f; }

void AudioSource::OnEnable() {
  if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (voice_) AudioSystem::Current().ReleaseVoice(voice_);
  // Back to 0, so that later calls such as Stop or isPlaying find no voice to act on.
  voice_ = 0;
}

int AudioSource::Voice() {
  // 0 can stand for "no voice" because ids count up from 1; a source that never plays takes no id.
  if (!voice_) voice_ = AudioSystem::Current().CreateVoice();
  return voice_;
}

void AudioSource::Apply() {
  if (voice_) AudioSystem::Current().Configure(voice_, settings_);
}

bool AudioSource::CanPlay() const {
  if (isActiveAndEnabled()) return true;
  Log::Warning("AudioSource on \"", name(), "\": cannot play while disabled");
  return false;
}

}  // namespace engine
