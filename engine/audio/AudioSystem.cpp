/*
 * Sits between the audio sources and one output device, and adds delayed starts and a clip cache.
 * A voice waiting for its start has an entry in pending_, and the calls that steer a voice update
 * that entry as well as the device. Once a frame Advance moves the device's sounds on and then
 * starts the entries that came due. Sources and the listener reach the instance through the
 * current engine.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioDevice.h"

namespace engine {

namespace {
// A static inside a function is built at its first use, so a factory can be set before the first
// engine exists.
AudioSystem::DeviceFactory& ChosenFactory() {
  static AudioSystem::DeviceFactory factory;
  return factory;
}
// Frame steps summed in floats fall a hair short of a round delay; this much early is on time.
constexpr float kDueSlack = 1e-4f;
}  // namespace

AudioSystem::AudioSystem() {
  if (ChosenFactory()) device_ = ChosenFactory()();
  // Also covers a factory that returns null, so device_ is set from here on.
  if (!device_) device_ = std::make_unique<NullAudioDevice>();
  // At the start of the frame: a sound started during this frame's updates begins at 0.
  hook_ = Engine::Current().AddHook(FramePhase::Input,
                                    [this] { Advance(Engine::Current().time().unscaledDeltaTime); });
}

AudioSystem::~AudioSystem() {
  if (Engine* e = Engine::TryCurrent()) e->RemoveHook(hook_);
}

AudioSystem& AudioSystem::Current() { return Engine::Current().Service<AudioSystem>(); }

void AudioSystem::UseDeviceFactory(DeviceFactory factory) { ChosenFactory() = std::move(factory); }

NullAudioDevice* AudioSystem::nullDevice() { return dynamic_cast<NullAudioDevice*>(device_.get()); }

void AudioSystem::ReleaseVoice(int voice) {
  pending_.erase(voice);
  device_->Release(voice);
}

void AudioSystem::Play(int voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, float delay) {
  if (!clip) return;
  // The old sound and the old waiting start both go first, so a voice has one main start at a
  // time: with a delay of 2, a playing voice falls silent now and starts again 2 seconds later.
  device_->Stop(voice);
  pending_.erase(voice);
  if (delay > 0)
    pending_[voice] = Pending{std::move(clip), settings, delay, false};
  else
    device_->Play(voice, std::move(clip), settings);
}

void AudioSystem::PlayOneShot(int voice, std::shared_ptr<const AudioClip> clip, float volumeScale,
                              const VoiceSettings& settings) {
  if (clip) device_->PlayOneShot(voice, std::move(clip), volumeScale, settings);
}

void AudioSystem::Stop(int voice) {
  pending_.erase(voice);
  device_->Stop(voice);
}

void AudioSystem::Pause(int voice) {
  if (auto it = pending_.find(voice); it != pending_.end()) it->second.paused = true;
  device_->Pause(voice);
}

void AudioSystem::Resume(int voice) {
  if (auto it = pending_.find(voice); it != pending_.end()) it->second.paused = false;
  device_->Resume(voice);
}

void AudioSystem::Configure(int voice, const VoiceSettings& settings) {
  if (auto it = pending_.find(voice); it != pending_.end()) it->second.settings = settings;
  device_->Configure(voice, settings);
}

bool AudioSystem::IsPlaying(int voice) const {
  if (auto it = pending_.find(voice); it != pending_.end()) return !it->second.paused;
  return device_->IsPlaying(voice);
}

float AudioSystem::Position(int voice) const {
  return pending_.contains(voice) ? 0.0f : device_->Position(voice);
}

void AudioSystem::SetListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  device_->SetListenerVolume(listenerVolume_);
}

void AudioSystem::SetListenerPaused(bool paused) {
  listenerPaused_ = paused;
  device_->SetListenerPaused(paused);
}

std::shared_ptr<AudioClip> AudioSystem::CachedClip(const std::string& resourcePath) const {
  auto it = clips_.find(resourcePath);
  return it == clips_.end() ? nullptr : it->second;
}

void AudioSystem::CacheClip(const std::shared_ptr<AudioClip>& clip) {
  if (clip) clips_[clip->resourcePath()] = clip;
}

void AudioSystem::Advance(float seconds) {
  // Running voices first, then the starts that came due: those begin at 0 in this frame.
  device_->Update(seconds);
  // Returning here freezes the countdowns as well; the device was told of the pause by
  // SetListenerPaused.
  if (listenerPaused_) return;
  for (auto it = pending_.begin(); it != pending_.end();) {
    Pending& p = it->second;
    if (!p.paused) p.remaining -= seconds;
    if (!p.paused && p.remaining <= kDueSlack) {
      // The clip can be moved out because the entry is erased right after.
      device_->Play(it->first, std::move(p.clip), p.settings);
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
