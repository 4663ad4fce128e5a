/*
 * Plays the engine's voices on SDL_mixer channels. Open starts SDL audio, then the mixer, then its
 * channels, and the destructor undoes what the flags say was reached. A sound gets its samples
 * from ChunkFor and its channel from Start, which stamps the channel with a new serial. The mixer
 * reuses finished channels, so code that touches a channel later asks Owns first. Update has to
 * run regularly, because it advances the positions and drops finished one-shots.
 */
#include "engine/backend/sdl/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"

namespace engine::sdl {

namespace {
constexpr int kFirstChannels = 32;

// The sound library prints its own lines to stderr while SDL looks for a card (eight of them on
// a machine without one), ahead of the one warning that says what it means for the player. This
// keeps it quiet while the device opens; our warning carries SDL's reason. The library is the
// one SDL loads by itself, so it is reached by name and nothing is linked.
class QuietSoundLibrary {
 public:
  // If the library or its function is not found, the pointers stay null and the object does
  // nothing.
  QuietSoundLibrary() {
    library_ = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (library_) setHandler_ = reinterpret_cast<SetHandler>(::dlsym(library_, "snd_lib_error_set_handler"));
    if (setHandler_) setHandler_(&Ignore);
  }
  ~QuietSoundLibrary() {
    // Must come before dlclose, while the function pointer is still valid.
    if (setHandler_) setHandler_(nullptr);  // its own printing again, for what comes later
    if (library_) ::dlclose(library_);
  }
  QuietSoundLibrary(const QuietSoundLibrary&) = delete;
  QuietSoundLibrary& operator=(const QuietSoundLibrary&) = delete;

 private:
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  static void Ignore(const char*, int, const char*, int, const char*, ...) {}

  void* library_ = nullptr;
  SetHandler setHandler_ = nullptr;
};
}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string* error) {
  // Made before anything is opened, so an early return runs the destructor, which closes just the
  // steps already flagged.
  auto d = std::make_unique<MixerAudioDevice>(Key{});
  const QuietSoundLibrary quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    // The reason is copied out before the device's destructor makes further SDL calls.
    if (error) *error = std::string("no audio driver: ") + SDL_GetError();
    return nullptr;
  }
  d->audioInit_ = true;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    if (error) *error = std::string("no sound card: ") + Mix_GetError();
    return nullptr;
  }
  d->mixerOpen_ = true;
  Mix_AllocateChannels(kFirstChannels);
  // This list must stay as long as the mixer's channel count. Zero marks an unclaimed channel, as
  // serials start at 1.
  d->channelSerial_.assign(kFirstChannels, 0);
  return d;
}

std::unique_ptr<AudioDevice> MixerAudioDevice::OpenOrNull() {
  std::string error;
  if (auto d = Open(&error)) return d;
  Log::Warning("sound is off (", error, "); the game plays silently");
  return std::make_unique<NullAudioDevice>();
}

MixerAudioDevice::~MixerAudioDevice() {
  if (mixerOpen_) {
    // Channels read straight from the chunks, so they are halted first; the chunks are then freed
    // while the mixer is still open.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
  }
  Mix_Quit();
  if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Clips that name the same file share one chunk. A failed decode is stored as null, so it is
// logged once and not tried again.
Mix_Chunk* MixerAudioDevice::ChunkFor(const AudioClip& clip) {
  const std::string file = clip.filePath().string();
  if (file.empty()) return nullptr;  // a clip made in code has no samples
  auto it = chunks_.find(file);
  if (it == chunks_.end()) {
    Mix_Chunk* raw = Mix_LoadWAV(file.c_str());
    if (!raw) Log::Warning("sound ", clip.resourcePath(), " (", file, ") cannot be decoded: ", Mix_GetError());
    it = chunks_.emplace(file, ChunkPtr(raw, [](Mix_Chunk* c) {
                           if (c) Mix_FreeChunk(c);
                         })).first;
  }
  return it->second.get();
}

// Returns the channel, or -1 with `serial` untouched. Growing doubles the count, so with 32 busy
// channels the mixer gets 64 and the second try finds a new one.
int MixerAudioDevice::Start(Mix_Chunk* chunk, bool loop, int& serial) {
  int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (ch < 0) {
    // Every channel busy: make more rather than drop the sound.
    const int more = static_cast<int>(channelSerial_.size()) * 2;
    Mix_AllocateChannels(more);
    channelSerial_.resize(static_cast<size_t>(more), 0);
    ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (ch < 0 || ch >= static_cast<int>(channelSerial_.size())) return -1;
  // A fresh serial ends the claim of whichever voice used this channel before.
  serial = nextSerial_++;
  channelSerial_[static_cast<size_t>(ch)] = serial;
  return ch;
}

// If a voice got channel 3 with serial 7 and another sound has since taken it with serial 12, the
// first voice no longer owns it and cannot stop or change the newer sound.
bool MixerAudioDevice::Owns(const Channel& c) const {
  return c.index >= 0 && c.index < static_cast<int>(channelSerial_.size()) && channelSerial_[static_cast<size_t>(c.index)] == c.serial;
}

void MixerAudioDevice::Halt(Channel& c) {
  if (Owns(c)) Mix_HaltChannel(c.index);
  // Cleared even when the channel was not owned, so the stale number is not used again.
  c.index = -1;
}

int MixerAudioDevice::MixerVolume(const VoiceSettings& s, float scale) const {
  if (s.mute) return 0;
  // A volume of 0.5 at scale 1 with the listener at 0.5 gives 0.25, which is 32 of the mixer's 128
  // steps.
  const float v = std::clamp(s.volume * scale * listenerVolume_, 0.0f, 1.0f);
  return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

void MixerAudioDevice::ApplyVolume(const Voice& v) {
  if (Owns(v.main)) Mix_Volume(v.main.index, MixerVolume(v.settings, 1));
  for (const Channel& c : v.oneShots)
    if (Owns(c)) Mix_Volume(c.index, MixerVolume(v.settings, c.volumeScale));
}

void MixerAudioDevice::Play(int voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
  Voice& v = voices_[voice];
  Halt(v.main);
  v.settings = settings;
  v.clip = std::move(clip);
  v.position = 0;
  v.paused = false;
  // With no clip, or one that has no chunk, the voice keeps its new settings and stays silent.
  Mix_Chunk* chunk = v.clip ? ChunkFor(*v.clip) : nullptr;
  if (!chunk) return;
  v.main.index = Start(chunk, settings.loop, v.main.serial);
  v.main.volumeScale = 1;
  // A mixer channel keeps the volume of its last sound, so it is set right after the start.
  ApplyVolume(v);
  if (listenerPaused_ && Owns(v.main)) Mix_Pause(v.main.index);
}

void MixerAudioDevice::PlayOneShot(int voice, std::shared_ptr<const AudioClip> clip, float volumeScale, const VoiceSettings& settings) {
  Voice& v = voices_[voice];
  // The settings belong to the whole voice, so they also change the volume of its main clip and
  // earlier one-shots.
  v.settings = settings;
  Mix_Chunk* chunk = clip ? ChunkFor(*clip) : nullptr;
  if (!chunk) return;
  Channel c;
  c.index = Start(chunk, false, c.serial);
  c.volumeScale = volumeScale;
  if (c.index < 0) return;
  v.oneShots.push_back(c);
  ApplyVolume(v);
  // A one-shot started on a held voice waits with it and is released by Resume or the listener.
  if ((listenerPaused_ || v.paused) && Owns(c)) Mix_Pause(c.index);
}

void MixerAudioDevice::Stop(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Halt(it->second.main);
  for (Channel& c : it->second.oneShots) Halt(c);
  it->second.oneShots.clear();
  it->second.position = 0;
  it->second.paused = false;
}

void MixerAudioDevice::Pause(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // Set even when nothing is playing, because PlayOneShot and the listener's resume read it.
  it->second.paused = true;
  if (Owns(it->second.main)) Mix_Pause(it->second.main.index);
  for (const Channel& c : it->second.oneShots)
    if (Owns(c)) Mix_Pause(c.index);
}

void MixerAudioDevice::Resume(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.paused = false;
  if (listenerPaused_) return;  // comes back with the listener
  if (Owns(it->second.main)) Mix_Resume(it->second.main.index);
  for (const Channel& c : it->second.oneShots)
    if (Owns(c)) Mix_Resume(c.index);
}

void MixerAudioDevice::Configure(int voice, const VoiceSettings& settings) {
  Voice& v = voices_[voice];
  // Compared before the old settings are overwritten.
  const bool loopChanged = v.settings.loop != settings.loop;
  v.settings = settings;
  ApplyVolume(v);
  // The mixer fixes looping at the start: a clip that stops looping finishes its current pass.
  if (loopChanged && !settings.loop && Owns(v.main) && v.clip && v.clip->length() > 0) {
    // With a 2 second clip at position 1.5, half a second is left and the channel expires after
    // 500 ms.
    const float left = v.clip->length() - std::fmod(v.position, v.clip->length());
    Mix_ExpireChannel(v.main.index, static_cast<int>(left * 1000));
  }
}

void MixerAudioDevice::Release(int voice) {
  // Erasing the voice alone would lose its channel numbers while the mixer played on.
  Stop(voice);
  voices_.erase(voice);
}

bool MixerAudioDevice::IsPlaying(int voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  const Voice& v = it->second;
  // Only the main clip counts, not one-shots. A clip held by the listener still counts as playing,
  // since Mix_Playing is also nonzero for paused channels.
  return !v.paused && Owns(v.main) && Mix_Playing(v.main.index) != 0;
}

float MixerAudioDevice::Position(int voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0 : it->second.position;
}

void MixerAudioDevice::SetListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  for (const auto& [id, v] : voices_) ApplyVolume(v);
}

void MixerAudioDevice::SetListenerPaused(bool paused) {
  if (paused == listenerPaused_) return;
  listenerPaused_ = paused;
  for (const auto& [id, v] : voices_) {
    // A voice paused on its own stays paused when the listener resumes.
    if (v.paused) continue;
    if (Owns(v.main)) paused ? Mix_Pause(v.main.index) : Mix_Resume(v.main.index);
    for (const Channel& c : v.oneShots)
      if (Owns(c)) paused ? Mix_Pause(c.index) : Mix_Resume(c.index);
  }
}

void MixerAudioDevice::Update(float seconds) {
  for (auto& [id, v] : voices_) {
    // Finished one-shots give their channel back.
    std::erase_if(v.oneShots, [&](const Channel& c) { return !Owns(c) || Mix_Playing(c.index) == 0; });
    if (!Owns(v.main)) continue;
    if (Mix_Playing(v.main.index) == 0) {
      v.main.index = -1;
      continue;
    }
    if (v.paused || listenerPaused_) continue;
    // The position is the sum of the update times, not a reading from the mixer; it stands still
    // during a pause and keeps its last value after the clip ends.
    v.position += seconds;
    if (v.settings.loop && v.clip && v.clip->length() > 0) v.position = std::fmod(v.position, v.clip->length());
  }
}

}  // namespace engine::sdl
