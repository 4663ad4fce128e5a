/*
 * Plays the game's 2D sound: numbered effects, each on its own audio source, one-shot effects, and
 * one looping background track. The static functions find the single player, check the mute flags
 * and pass the work to it. Effects live in a table keyed by id; an idle source is taken out and
 * reused under a new id, and a periodic sweep destroys idle sources beyond the pool. The mute
 * flags are kept in the preference store, two of them cached for the run. The last music name is
 * remembered so that the same track is not restarted.
 */
#include "game/core/KvSound2D.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"

namespace game {

namespace {
// The player's statics that belong to one run of the game.
struct PlayerRun : engine::EngineService {
  std::string s_lastPlayingBgMusicName;
  // A stored flag read once from the save, then kept in step with it.
  struct CachedFlag {
    bool read = false;
    bool on = false;
  };
  CachedFlag muteSoundEffect;
  CachedFlag muteBackground;
  KvSound2D::MuteEvent OnMuteCallback;
};
PlayerRun& Run() { return engine::Engine::Current().Service<PlayerRun>(); }

// A key that was never stored reads as 0, so sound is on by default; only the value 1 means muted.
bool StoredFlag(const char* key) { return engine::Prefs::Store().GetInt(key, 0) == 1; }
void StoreFlag(const char* key, bool on) {
  engine::Prefs::Store().SetInt(key, on ? 1 : 0);
  engine::Prefs::Store().Save();
}
bool ReadCached(PlayerRun::CachedFlag& flag, const char* key) {
  // The store is asked once per run for each flag; later reads return the cached value.
  if (!flag.read) {
    flag.on = StoredFlag(key);
    flag.read = true;
  }
  return flag.on;
}
void StoreCached(PlayerRun::CachedFlag& flag, const char* key, bool on) {
  flag.on = on;
  // Marking the flag as read keeps a first ReadCached after this from going back to the store.
  flag.read = true;
  StoreFlag(key, on);
}

std::shared_ptr<engine::AudioClip> LoadNamed(const std::string& name) {
  auto clip = engine::AudioClip::Load(KvSound2D::audioClipPathPrefix + name);
  if (!clip) engine::Log::Warning(KvSound2D::kMissingClipLog, name);
  return clip;
}

// Idle: not playing, not paused, and not started within the last moment (a source asked to play
// this very frame may not have begun yet).
bool IsIdle(const KvSound2D::PlayingEffectInfo& e, float now) {
  // A paused source is not playing either, so it has to be excluded by its flag, or a paused
  // effect would lose its source to a new one.
  return e.Source && !e.Source->isPlaying() && !e.IsPause && now - e.StartTime > KvSound2D::EFFECT_MIN_PLAY_TIME;
}
}  // namespace

engine::Handle<KvSound2D> KvSound2D::s_instance;

// Mute event -------------------------------------------------------------------------------------

int KvSound2D::MuteEvent::Add(std::function<void(bool)> listener) {
  // Tokens count upwards and are not reused, so a stale token cannot remove somebody else's
  // listener.
  listeners_.emplace_back(next_, std::move(listener));
  return next_++;
}

void KvSound2D::MuteEvent::Remove(int token) {
  std::erase_if(listeners_, [token](const auto& l) { return l.first == token; });
}

void KvSound2D::MuteEvent::Invoke(bool isMute) const {
  // The loop runs over a copy, so a listener may add or remove listeners while it is called. One
  // removed during the round is still called in it; one added waits for the next.
  const auto snapshot = listeners_;
  for (const auto& [token, fn] : snapshot)
    if (fn) fn(isMute);
}

KvSound2D::MuteEvent& KvSound2D::OnMuteCallback() { return Run().OnMuteCallback; }
std::string& KvSound2D::s_lastPlayingBgMusicName() { return Run().s_lastPlayingBgMusicName; }

// Life -------------------------------------------------------------------------------------------

void KvSound2D::Awake() {
  // An extra player stops here without setting active_, so it gets no audio source and Start
  // schedules no sweep for it.
  if (s_instance) return;
  // Must precede CreateAudioListener, which finds the player through Instance().
  s_instance = this;
  active_ = true;
  CreateAudioListener();
  engine::AudioListener::SetVolume(Mute() ? 0.0f : 1.0f);
  engine::AudioSource* bg = gameObject()->AddComponent<engine::AudioSource>();
  bg->SetLoop(true);
  bg->playOnAwake = false;
  bg->SetMute(MuteBackground());
  m_bgAudioSource = bg;
}

void KvSound2D::Start() {
  if (active_) Invoke(1.0f, [this] { CleanUpIdleEffects(); }, 1.0f);
}

void KvSound2D::OnDestroy() {
  // The reference is cleared only by the player that holds it.
  if (active_ && s_instance == this) s_instance.Reset();
}

void KvSound2D::CleanUpIdleEffects() {
  // With fewer than three entries the sweep is not worth doing, so up to two idle ones may stay.
  if (m_allEffectDict.size() < 3) return;
  const float now = engine::Time::realtimeSinceStartup();
  for (auto it = m_allEffectDict.begin(); it != m_allEffectDict.end();) {
    PlayingEffectInfo& e = it->second;
    // An entry whose source someone else destroyed can never play again.
    if (!e.Source || (!e.IsInPool && IsIdle(e, now))) {
      engine::Object::Destroy(e.Source.Get());
      // erase returns the next valid iterator; advancing the erased one would be undefined.
      it = m_allEffectDict.erase(it);
    } else {
      ++it;
    }
  }
}

// Effects ----------------------------------------------------------------------------------------

int KvSound2D::PlayEffect(std::shared_ptr<engine::AudioClip> clip, bool loop, float volume, float delay) {
  KvSound2D* p = Instance();
  // -1 means nothing was started. It can be handed back to StopEffect, which ignores negative ids.
  if (!p || MuteSoundEffect()) return -1;
  return p->DoPlayEffect(std::move(clip), loop, volume, delay);
}

int KvSound2D::PlayEffect(const std::string& clipName, bool loop, float volume, float delay) {
  // The mute check comes before loading, so a muted effect costs no clip load.
  if (!Instance() || MuteSoundEffect()) return -1;
  auto clip = LoadNamed(clipName);
  return clip ? PlayEffect(std::move(clip), loop, volume, delay) : -1;
}

// Removes an idle entry from the table and returns it by value, because it goes back in under a
// new id. The old id then finds nothing: if effect 4 has ended and its source plays on as effect
// 9, IsPlaying(4) is false. With no idle entry the result has no Source.
KvSound2D::PlayingEffectInfo KvSound2D::TakeIdleEntry(float now) {
  for (auto it = m_allEffectDict.begin(); it != m_allEffectDict.end(); ++it) {
    if (!IsIdle(it->second, now)) continue;
    PlayingEffectInfo taken = it->second;
    m_allEffectDict.erase(it);
    return taken;
  }
  return {};
}

int KvSound2D::DoPlayEffect(std::shared_ptr<engine::AudioClip> clip, bool loop, float volume, float delay) {
  if (!clip) return -1;
  const float now = engine::Time::realtimeSinceStartup();
  PlayingEffectInfo entry = TakeIdleEntry(now);
  if (!entry.Source) {
    engine::AudioSource* source = gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    entry.Source = source;
    // Whether a source belongs to the pool is decided once, by the table's size before it is
    // inserted, and kept through every reuse. A source made when the table already holds
    // EFFECT_SOURCE_POOL_SIZE entries is an extra one, destroyed when stopped or swept.
    entry.IsInPool = static_cast<int>(m_allEffectDict.size()) < EFFECT_SOURCE_POOL_SIZE;
  }
  entry.StartTime = now;
  // Each play gets a fresh id, even on a reused source, so an old id cannot stop the new sound.
  entry.KeyEffectId = ++m_lastEffectId;
  entry.IsPause = false;
  engine::AudioSource* source = entry.Source.Get();
  source->SetLoop(loop);
  source->SetClip(std::move(clip));
  source->SetVolume(volume);
  source->PlayDelayed(delay);
  m_allEffectDict.emplace(entry.KeyEffectId, entry);
  return entry.KeyEffectId;
}

void KvSound2D::PlayEffectOneShot(std::shared_ptr<engine::AudioClip> clip, float volume) {
  KvSound2D* p = Instance();
  if (!p || !clip || MuteSoundEffect()) return;
  // Plays through the background source and makes no table entry, so there is no id by which to
  // stop or pause it.
  if (engine::AudioSource* bg = p->m_bgAudioSource.Get()) bg->PlayOneShot(std::move(clip), volume);
}

void KvSound2D::PlayEffectOneShot(const std::string& clipName, float volume) {
  if (!Instance() || MuteSoundEffect()) return;
  if (auto clip = LoadNamed(clipName)) PlayEffectOneShot(std::move(clip), volume);
}

void KvSound2D::StopEffect(int id) {
  if (KvSound2D* p = Instance(); p && id >= 0) p->DoStopEffect(id);
}

void KvSound2D::DoStopEffect(int id) {
  auto it = m_allEffectDict.find(id);
  if (it == m_allEffectDict.end()) return;
  PlayingEffectInfo& e = it->second;
  // Clearing the pause flag lets a paused effect that is stopped count as idle; otherwise its
  // pooled source could never be reused.
  e.IsPause = false;
  if (engine::AudioSource* s = e.Source.Get()) {
    s->Stop();
    s->SetClip(nullptr);
  }
  // A pooled source stays, idle, under its old id until it is reused.
  if (!e.IsInPool) {
    engine::Object::Destroy(e.Source.Get());
    m_allEffectDict.erase(it);
  }
}

void KvSound2D::StopAllEffect() {
  if (KvSound2D* p = Instance()) p->StopEntries(0, false);
}

void KvSound2D::StopAllEffectExcept(int id) {
  if (KvSound2D* p = Instance()) p->StopEntries(id, true);
}

// `exceptId` matters only when `except` is true, which is why StopAllEffect can pass 0 without
// sparing an effect. An id that is not in the table spares nothing.
void KvSound2D::StopEntries(int exceptId, bool except) {
  for (auto it = m_allEffectDict.begin(); it != m_allEffectDict.end();) {
    PlayingEffectInfo& e = it->second;
    if (except && e.KeyEffectId == exceptId) {
      ++it;
      continue;
    }
    e.IsPause = false;
    if (engine::AudioSource* s = e.Source.Get()) {
      s->Stop();
      s->SetClip(nullptr);
    }
    if (!e.IsInPool) {
      engine::Object::Destroy(e.Source.Get());
      it = m_allEffectDict.erase(it);
    } else {
      ++it;
    }
  }
}

bool KvSound2D::IsPlaying(int id) {
  PlayingEffectInfo* e = FindEffect(id);
  return e && e->Source && e->Source->isPlaying();
}

void KvSound2D::PauseEffect(int id) {
  PlayingEffectInfo* e = FindEffect(id);
  if (!e || !e->Source) return;
  e->Source->Pause();
  // Keeps the silent source from being swept or reused until ResumeEffect or a stop clears the
  // flag.
  e->IsPause = true;
}

void KvSound2D::ResumeEffect(int id) {
  PlayingEffectInfo* e = FindEffect(id);
  if (!e || !e->Source) return;
  e->Source->UnPause();
  e->IsPause = false;
}

// The pointer leads into the table and is good only until that entry is erased, so use it at once
// and do not store it.
KvSound2D::PlayingEffectInfo* KvSound2D::FindEffect(int id) {
  KvSound2D* p = Instance();
  if (!p) return nullptr;
  auto it = p->m_allEffectDict.find(id);
  return it == p->m_allEffectDict.end() ? nullptr : &it->second;
}

// Background music -------------------------------------------------------------------------------

void KvSound2D::PlayBackgroundMusic(const std::string& name, float volume) {
  KvSound2D* p = Instance();
  // Asking for the remembered track again changes nothing, not even the volume.
  if (!p || name == s_lastPlayingBgMusicName()) return;
  const std::string path = audioClipPathPrefix + name;
  auto clip = engine::AudioClip::Load(path);
  engine::Log::Info("PlayBackgroundMusic ", path);
  if (!clip) {
    // The music that plays goes on.
    engine::Log::Warning(kMissingClipLog, name);
    return;
  }
  // Recorded only after the clip has loaded, so a failed name can be asked for again.
  s_lastPlayingBgMusicName() = name;
  p->DoPlayBackgroundMusic(std::move(clip), volume);
}

void KvSound2D::PlayBackgroundMusic(std::shared_ptr<engine::AudioClip> clip, float volume) {
  KvSound2D* p = Instance();
  if (!p || !clip || clip->name() == s_lastPlayingBgMusicName()) return;
  // The name has to be taken before the next line moves the clip away.
  s_lastPlayingBgMusicName() = clip->name();
  p->DoPlayBackgroundMusic(std::move(clip), volume);
}

void KvSound2D::DoPlayBackgroundMusic(std::shared_ptr<engine::AudioClip> clip, float volume) {
  engine::AudioSource* bg = m_bgAudioSource.Get();
  if (!bg) return;
  bg->SetClip(std::move(clip));
  bg->SetVolume(volume);
  bg->Play();
  bg->SetMute(MuteBackground());
}

// Pausing keeps the remembered name, so asking for the same track again does not restart it;
// ResumeBackgroundMusic does.
void KvSound2D::PauseBackgroundMusic() {
  if (KvSound2D* p = Instance(); p && p->m_bgAudioSource) p->m_bgAudioSource->Pause();
}

void KvSound2D::ResumeBackgroundMusic() {
  if (KvSound2D* p = Instance(); p && p->m_bgAudioSource) p->m_bgAudioSource->UnPause();
}

// Listener and mute flags ------------------------------------------------------------------------

void KvSound2D::CreateAudioListener() {
  KvSound2D* p = Instance();
  if (!p) return;
  // Reuses a listener already on the object, so repeated calls do not add a second one.
  if (auto* existing = p->gameObject()->GetComponent<engine::AudioListener>()) {
    p->m_audioListener = existing;
    return;
  }
  p->m_audioListener = p->gameObject()->AddComponent<engine::AudioListener>();
}

void KvSound2D::RemoveAudioListener() {
  KvSound2D* p = Instance();
  if (!p || !p->m_audioListener) return;
  engine::Object::Destroy(p->m_audioListener.Get());
  p->m_audioListener.Reset();
}

// Read from the store on every call, unlike the two cached flags below.
bool KvSound2D::Mute() { return StoredFlag(kMuteKey); }

void KvSound2D::SetMute(bool mute) {
  // Stored before the listeners are told, so one that calls Mute() already sees the new value.
  StoreFlag(kMuteKey, mute);
  engine::AudioListener::SetVolume(mute ? 0.0f : 1.0f);
  OnMuteCallback().Invoke(mute);
}

bool KvSound2D::MuteSoundEffect() { return ReadCached(Run().muteSoundEffect, kMuteSoundEffectKey); }

// Stops new effects from starting; those already playing go on.
void KvSound2D::SetMuteSoundEffect(bool mute) { StoreCached(Run().muteSoundEffect, kMuteSoundEffectKey, mute); }

bool KvSound2D::MuteBackground() { return ReadCached(Run().muteBackground, kMuteBackgroundKey); }

void KvSound2D::SetMuteBackground(bool mute) {
  StoreCached(Run().muteBackground, kMuteBackgroundKey, mute);
  // Applied to the source at once. The track is muted rather than stopped, so it need not be
  // started again when sound returns.
  if (KvSound2D* p = Instance(); p && p->m_bgAudioSource) p->m_bgAudioSource->SetMute(mute);
}

}  // namespace game
