/*
 * Resolves text and sound keys through the game's tables and passes the playing on to KvSound2D or
 * an audio source. A 2D effect request goes through the voice switch, the row lookup, a random
 * clip pick, the row's exclusion and gap rules and the clip load; once started, its id is stored
 * under its key. Stopping, pausing, resuming and querying by key work through that stored id.
 * Positional sounds and background music use neither the stored ids nor the exclusion rules.
 */
#include "game/core/Common.h"

#include <chrono>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "game/core/KvUtils.h"
#include "game/core/KvSound2D.h"
#include "game/core/SoundTemplate.h"
#include "game/core/StringsTemplate.h"
#include "game/core/Voice.h"

namespace game {

namespace {

// Held as a service of the current engine, so the maps go with that engine rather than with the
// process.
struct SoundBook : engine::EngineService {
  std::unordered_map<std::string, int> s_soundIds;
  std::unordered_map<std::string, int64_t> lastSoundTime;
};
SoundBook& Book() { return engine::Engine::Current().Service<SoundBook>(); }

// One function for the whole process, unlike SoundBook. While it is empty, vibrations go to the
// device.
Common::Vibrator& ChosenVibrator() {
  static Common::Vibrator vibrator;
  return vibrator;
}

// Split at every separator, keeping empty parts ("a::b" has three), as the table's lists are read.
std::vector<std::string> Split(const std::string& text, char separator) {
  // Never returned empty: text without a separator, even "", gives one part. PickClip counts on
  // that when it indexes the list.
  std::vector<std::string> parts;
  size_t from = 0;
  while (true) {
    const size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return parts;
    from = at + 1;
  }
}

// One clip name of the row, picked with the engine's random source so a seeded run repeats.
std::string PickClip(const SoundTemplate& row) {
  // A clip listed twice, as in "a:b:b", holds two of the three places in the draw.
  const std::vector<std::string> names = Split(row.Name, ':');
  return names[static_cast<size_t>(engine::Engine::Current().random().Range(0, static_cast<int>(names.size())))];
}

std::shared_ptr<engine::AudioClip> LoadClip(const std::string& name) {
  auto clip = engine::AudioClip::Load(Common::s_default_audio_path + name);
  if (!clip)
    engine::Log::Warning(Common::Format("未找到  Audio Clip :{0} 和 {1}",
                                        {Common::s_localization_audio_path + name, Common::s_default_audio_path + name}));
  return clip;
}

int64_t NowMilliseconds() {
  const auto since = engine::Device::Current().Now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
}

bool AnyLastEffectPlaying(const std::string& keys) {
  for (const std::string& k : Split(keys, ','))
    if (Common::IsPlaySoundEffect(k)) return true;
  return false;
}

// The clock is read before the clip is loaded: a request that then fails still counts.
bool WithinMinimumGap(const std::string& soundKey, float gapSeconds) {
  // With a gap of 0.5 and a last accepted request at 1000, a request at 1300 is refused (500 >
  // 300) and one at 1500 passes (500 > 500 is false). A refusal leaves the stored time alone, so
  // repeated requests cannot push the end of the gap further away.
  const int64_t now = NowMilliseconds();
  auto& last = Common::lastSoundTime();
  if (auto it = last.find(soundKey); it != last.end() && gapSeconds * 1000 > static_cast<float>(now - it->second))
    return true;
  last[soundKey] = now;
  return false;
}

}  // namespace

// Texts ------------------------------------------------------------------------------------------

std::string Common::GetString(const std::string& key) {
  if (const StringsTemplate* row = StringsTemplate::Tem(key)) return row->text;
  // The screens show nothing rather than a key or stale text.
  engine::Log::Warning("not found String key:", key);
  return {};
}

std::string Common::GetString(int key) { return GetString("@" + std::to_string(key)); }

// One pass from left to right. Inserted arguments are not scanned again, so braces inside an
// argument come out unchanged.
std::string Common::Format(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // Doubled braces must be tested before placeholders: "{{0}}" gives "{0}" and takes no
    // argument.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    // A single "}" outside a placeholder also lands here and is copied as it stands.
    if (c != '{') {
      out += c;
      continue;
    }
    const size_t close = format.find('}', i);
    if (close == std::string_view::npos) {
      out.append(format.substr(i));
      break;
    }
    const std::string_view inside = format.substr(i + 1, close - i - 1);
    // For "{0,-5:N2}" the spec is "0,-5": index 0, width -5.
    const std::string_view spec = inside.substr(0, inside.find(':'));  // a format string is not used
    const size_t comma = spec.find(',');
    size_t index = 0;
    int width = 0;
    const std::string_view indexText = spec.substr(0, comma);
    const auto ri = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // The pointer check makes the number fill the whole text, so "{1x}" is refused. "{}" and
    // "{-1}" fail in from_chars, as the index is unsigned.
    bool ok = ri.ec == std::errc() && ri.ptr == indexText.data() + indexText.size() && index < args.size();
    if (ok && comma != std::string_view::npos) {
      std::string_view w = spec.substr(comma + 1);
      while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
      const auto rw = std::from_chars(w.data(), w.data() + w.size(), width);
      ok = rw.ec == std::errc() && rw.ptr == w.data() + w.size();
    }
    if (!ok) {
      engine::Log::Warning("Common::Format: no argument for \"", format.substr(i, close - i + 1), "\" in \"", format,
                           "\"");
      out.append(format.substr(i, close - i + 1));
    } else {
      const std::string& arg = args[index];
      // Width 5 puts three spaces before "42", width -5 puts them after it. A longer argument is
      // never cut.
      const size_t pad = static_cast<size_t>(width < 0 ? -width : width);
      if (width > 0 && arg.size() < pad) out.append(pad - arg.size(), ' ');
      out += arg;
      if (width < 0 && arg.size() < pad) out.append(pad - arg.size(), ' ');
    }
    i = close;
  }
  return out;
}

// Sounds -----------------------------------------------------------------------------------------

std::unordered_map<std::string, int>& Common::s_soundIds() { return Book().s_soundIds; }
std::unordered_map<std::string, int64_t>& Common::lastSoundTime() { return Book().lastSoundTime; }

int Common::PlaySoundEffect(const std::string& soundKey) {
  // Tested before the lookup, so a muted game logs no missing keys.
  if (!Voice::GetVoice()) return -1;
  const auto& table = SoundTemplate::Dic();
  auto it = table.find(soundKey);
  if (it == table.end()) {
    engine::Log::Warning(kMissingKeyLog, soundKey);
    return -1;
  }
  const SoundTemplate& row = *it->second;
  return PlaySoundEffect(soundKey, row.Delay, row.IsLoop, row.Volume, false, &row);
}

int Common::PlaySoundEffect(const std::string& soundKey, float delay, bool isLoop, float volume, bool bOneShot,
                            const SoundTemplate* st) {
  if (!Voice::GetVoice()) return -1;
  if (!st) {
    st = SoundTemplate::Tem(soundKey);
    if (!st) {
      engine::Log::Warning(kMissingKeyLog, soundKey);
      return -1;
    }
  }
  // Drawn before the rules below, so a request they refuse still uses up a random number. Moving
  // the draw would change what a seeded run plays.
  const std::string name = PickClip(*st);
  if (name.empty()) {
    engine::Log::Warning("没有指定的音效资源-播放失败:", soundKey);
    return -1;
  }
  // This refusal comes before the stops below, so a request turned down here silences nothing. The
  // gap rule is tested after them, so by then the listed sounds have been stopped.
  if (!st->MutexSoundID.empty() && AnyLastEffectPlaying(st->MutexSoundID)) return -1;
  if (!st->MutexAndStopSoundID.empty())
    for (const std::string& k : Split(st->MutexAndStopSoundID, ',')) StopSoundEffect(k);
  if (st->MutexGapTime != 0 && WithinMinimumGap(soundKey, st->MutexGapTime)) return -1;
  auto clip = LoadClip(name);
  if (!clip) return -1;
  // The -1 here does not mean failure. No id is stored either, so the calls by key still refer to
  // the key's last ordinary effect.
  if (bOneShot) {
    KvSound2D::PlayEffectOneShot(clip, volume);
    return -1;
  }
  const int id = KvSound2D::PlayEffect(clip, isLoop, volume, delay);
  if (id == -1) return -1;
  // Replaces the id of an earlier effect of the same key; if that one still plays, it can be
  // reached only through the id its caller received.
  s_soundIds()[soundKey] = id;
  return id;
}

void Common::PlaySoundEffectOneShot(const std::string& soundKey) {
  if (!Voice::GetVoice()) return;
  const auto& table = SoundTemplate::Dic();
  auto it = table.find(soundKey);
  if (it == table.end()) {
    engine::Log::Warning(kMissingKeyLog, soundKey);
    return;
  }
  const SoundTemplate& row = *it->second;
  // The one-shot branch uses the volume but neither the delay nor the loop flag; the row's
  // exclusion and gap rules still apply.
  PlaySoundEffect(soundKey, row.Delay, row.IsLoop, row.Volume, true, &row);
}

namespace {
// The last id of a key, or -1 when the key was never played.
int LastId(const std::string& soundKey) {
  const auto& ids = Common::s_soundIds();
  // Uses find rather than operator[], so asking about an unplayed key adds no entry with id 0.
  auto it = ids.find(soundKey);
  return it == ids.end() ? -1 : it->second;
}
}  // namespace

void Common::StopSoundEffect(const std::string& soundKey) {
  if (const int id = LastId(soundKey); id != -1) StopSoundEffect(id);
}
void Common::StopSoundEffect(int soundId) { KvSound2D::StopEffect(soundId); }

bool Common::IsPlaySoundEffect(const std::string& soundKey) {
  const int id = LastId(soundKey);
  // A stored id outlives its effect, so having one proves nothing about playing; KvSound2D gives
  // the answer.
  return id != -1 && IsPlaySoundEffect(id);
}
bool Common::IsPlaySoundEffect(int soundId) { return KvSound2D::IsPlaying(soundId); }

void Common::PauseEffect(const std::string& soundKey) {
  if (const int id = LastId(soundKey); id != -1) PauseEffect(id);
}
void Common::PauseEffect(int soundId) { KvSound2D::PauseEffect(soundId); }

void Common::ResumeEffect(const std::string& soundKey) {
  if (const int id = LastId(soundKey); id != -1) ResumeEffect(id);
}
void Common::ResumeEffect(int soundId) { KvSound2D::ResumeEffect(soundId); }

void Common::PlayBackground(const std::string& key) {
  // Follows the music switch, not the voice switch that governs effects.
  if (!Voice::GetMusic()) return;
  const SoundTemplate* row = SoundTemplate::Tem(key);
  if (!row) {
    engine::Log::Warning(kMissingKeyLog, key);
    return;
  }
  // Passes on the clip's name, not a loaded clip, and leaves the row's own volume, delay and loop
  // flag unused.
  KvSound2D::PlayBackgroundMusic(PickClip(*row), 1);
}

void Common::PlaySoundEffect3D(engine::GameObject* go, const std::string& soundKey, bool isloop, float minDis,
                               float maxDis, float volume, float delay, int audioSourceIndex) {
  if (!Voice::GetVoice() || !go) return;
  const auto sources = go->GetComponents<engine::AudioSource>();
  engine::AudioSource* source = nullptr;
  // With two sources, 0 and 1 pick an existing one; 2 or -1 adds a new one.
  if (audioSourceIndex >= 0 && static_cast<size_t>(audioSourceIndex) < sources.size()) {
    source = sources[static_cast<size_t>(audioSourceIndex)];
  } else {
    source = go->AddComponent<engine::AudioSource>();
    // Keeps the added source from starting by itself; PlayDelayed below starts it.
    source->playOnAwake = false;
  }
  const SoundTemplate* row = SoundTemplate::Tem(soundKey);
  if (!row) {
    engine::Log::Info(kMissingKeyLog, soundKey);
    return;
  }
  const std::string name = PickClip(*row);
  if (name.empty()) {
    engine::Log::Warning("没有指定的音效资源-播放失败:", soundKey);
    return;
  }
  auto clip = LoadClip(name);
  if (!clip) return;
  // The source may have served another sound, so clip, loop, volume and distances are all set
  // again before it starts.
  source->SetClip(clip);
  source->SetLoop(isloop);
  source->SetVolume(volume);
  source->spatialBlend = 1;
  source->rolloffMode = engine::AudioSource::RolloffMode::Linear;
  source->minDistance = minDis;
  source->maxDistance = maxDis;
  source->PlayDelayed(delay);
}

void Common::StopSoundEffect3D(engine::GameObject* go, int audioSourceIndex) {
  if (!go) return;
  const auto sources = go->GetComponents<engine::AudioSource>();
  // Other indexes outside the list, such as -2 or 2 with two sources, stop nothing.
  if (audioSourceIndex == -1) {
    for (engine::AudioSource* s : sources) s->Stop();
  } else if (audioSourceIndex >= 0 && static_cast<size_t>(audioSourceIndex) < sources.size()) {
    sources[static_cast<size_t>(audioSourceIndex)]->Stop();
  }
}

void Common::PlayVibrate() {
  if (!Voice::GetHaptic()) return;
  // A set function replaces the device's vibration rather than adding to it, and the haptic switch
  // governs both.
  if (ChosenVibrator())
    ChosenVibrator()();
  else
    engine::Device::Current().Vibrate();
}

void Common::SetVibrator(Vibrator vibrator) { ChosenVibrator() = std::move(vibrator); }

engine::GameObject* Common::InstantiateDump(const std::string& prefabFullpath, engine::GameObject* parent) {
  engine::GameObject* instance = KvUtils::InstantiatePrefab(prefabFullpath, parent);
  if (!instance) return nullptr;
  for (engine::Text* text : instance->GetComponentsInChildren<engine::Text>(true)) {
    const std::string& name = text->gameObject()->name();
    // Just the leading "@" is tested, so a node named "@home" is looked up too and goes blank if
    // the table has no such row. Other nodes keep the prefab's text.
    if (name.empty() || name[0] != '@') continue;
    // A key without a row shows nothing rather than a stale template text.
    text->SetText(GetString(name));
  }
  return instance;
}

}  // namespace game
