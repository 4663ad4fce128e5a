/*
 * Simulates playback by counting time: Play and PlayOneShot create or refill a voice's state, and
 * Update moves the positions on and ends or wraps the clips. The other calls do nothing, or answer
 * zero or false, for a voice without state. Starts are also written to a log that outlives the
 * voice, until it is cleared.
 */
#include "engine/audio/NullAudioDevice.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
// Frame steps summed in floats fall a hair short of a round length; this much short is the end.
constexpr float kEndSlack = 1e-4f;
}  // namespace

void NullAudioDevice::Play(int voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
  VoiceState& v = voices_[voice];
  v.settings = settings;
  v.clip = std::move(clip);
  v.position = 0;
  v.running = v.clip != nullptr;
  v.paused = false;
  if (v.clip) Record(voice, *v.clip, settings, 1, false);
}

void NullAudioDevice::PlayOneShot(int voice, std::shared_ptr<const AudioClip> clip, float volumeScale,
                                  const VoiceSettings& settings) {
  if (!clip) return;
  VoiceState& v = voices_[voice];
  // Settings belong to the whole voice, so a one-shot replaces those of the main clip as well.
  v.settings = settings;
  // Recorded before the push, because the push moves the clip away.
  Record(voice, *clip, settings, volumeScale, true);
  v.oneShots.push_back({std::move(clip), 0, volumeScale});
}

void NullAudioDevice::Stop(int voice) {
  auto it = voices_.find(voice);
  // AudioSystem::Play stops a voice even before its first start, when it has no state here.
  if (it == voices_.end()) return;
  it->second.running = false;
  it->second.paused = false;
  it->second.position = 0;
  it->second.oneShots.clear();
}

void NullAudioDevice::Pause(int voice) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.paused = true;
}

void NullAudioDevice::Resume(int voice) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.paused = false;
}

void NullAudioDevice::Configure(int voice, const VoiceSettings& settings) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.settings = settings;
}

void NullAudioDevice::Release(int voice) { voices_.erase(voice); }

bool NullAudioDevice::IsPlaying(int voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.running && !it->second.paused;
}

float NullAudioDevice::Position(int voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() || !it->second.running ? 0.0f : it->second.position;
}

void NullAudioDevice::Update(float seconds) {
  // Counted before the pause check, so this clock runs on while the listener is paused.
  clock_ += seconds;
  if (listenerPaused_) return;
  for (auto& [id, v] : voices_) {
    if (v.paused) continue;
    // Pitch scales the speed and its sign is dropped: at pitch -2 a step of 0.1 moves 0.2 forward.
    const float step = seconds * std::fabs(v.settings.pitch);
    if (v.running && v.clip) {
      const float length = v.clip->length();
      v.position += step;
      if (v.position >= length - kEndSlack) {
        if (!v.settings.loop) {
          v.running = false;
          v.position = 0;
        } else {
          // The overshoot is kept: position 2.3 in a clip of length 2 becomes 0.3. A length of 0
          // must not reach fmod, which would give NaN.
          v.position = length > 0 ? std::fmod(v.position, length) : 0.0f;
        }
      }
    }
    for (auto it = v.oneShots.begin(); it != v.oneShots.end();) {
      it->position += step;
      // erase hands back the next element, so the loop does not step again after it.
      it = it->position >= it->clip->length() - kEndSlack ? v.oneShots.erase(it) : it + 1;
    }
  }
}

float NullAudioDevice::EffectiveVolume(int voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.running || it->second.paused) return 0;
  return Heard(it->second, 1);
}

std::vector<std::string> NullAudioDevice::Audible() const {
  std::vector<std::string> out;
  if (listenerPaused_) return out;
  for (const auto& [id, v] : voices_) {
    if (v.paused) continue;
    if (v.running && v.clip && Heard(v, 1) > 0) out.push_back(v.clip->resourcePath());
    for (const Layer& l : v.oneShots)
      if (Heard(v, l.volumeScale) > 0) out.push_back(l.clip->resourcePath());
  }
  return out;
}

int NullAudioDevice::OneShotsPlaying(int voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0 : static_cast<int>(it->second.oneShots.size());
}

float NullAudioDevice::Heard(const VoiceState& v, float volumeScale) const {
  return v.settings.mute ? 0.0f : v.settings.volume * volumeScale * listenerVolume_;
}

void NullAudioDevice::Record(int voice, const AudioClip& clip, const VoiceSettings& s, float volumeScale,
                             bool oneShot) {
  PlayRecord r;
  r.voice = voice;
  r.clip = clip.resourcePath();
  r.volume = s.volume * volumeScale;
  r.loop = oneShot ? false : s.loop;
  r.mute = s.mute;
  r.oneShot = oneShot;
  r.startTime = Now();
  // With volume, scale and listener volume all at 0.5, the record holds volume 0.25 and
  // effectiveVolume 0.125.
  r.effectiveVolume = listenerPaused_ ? 0.0f : s.mute ? 0.0f : s.volume * volumeScale * listenerVolume_;
  played_.push_back(std::move(r));
}

double NullAudioDevice::Now() const {
  // The engine's clock is preferred, so start times line up with its frames.
  if (Engine* e = Engine::TryCurrent()) return e->time().unscaledTime;
  return clock_;
}

}  // namespace engine
