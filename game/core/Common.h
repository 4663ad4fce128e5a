#pragma once
// The game's static services: texts by text key, sound effects and music by sound key with the
// settings switches and the sound table's rules, and vibration.
#include <charconv>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class SoundTemplate;

class Common {
 public:
  // Texts ---------------------------------------------------------------------------------------
  // The text of a key ("@1006"); a key with no row gives "" and a warning naming it.
  static std::string GetString(const std::string& key);
  // The text of "@" and the number (151004 is "@151004").
  static std::string GetString(int key);
  // The text with "{0}", "{1}", ... replaced by the arguments.
  template <class... Args>
    requires(sizeof...(Args) > 0)
  static std::string GetString(const std::string& key, const Args&... args) {
    return Format(GetString(key), {ArgText(args)...});
  }
  // Composite formatting: "{n}" and "{n,width}" (negative: left-aligned) take argument n, which
  // is already text (a format after ":" is not applied); "{{" and "}}" are braces. A placeholder
  // with no argument stays as written, with a warning, rather than losing the whole text.
  static std::string Format(std::string_view format, const std::vector<std::string>& args);

  // Screens -------------------------------------------------------------------------------------
  // Instantiates the template under `parent` and fills every text node whose object name is a
  // text key ("@1006") from the text table, inactive nodes included.
  static engine::GameObject* InstantiateDump(const std::string& prefabFullpath, engine::GameObject* parent);

  // Sounds --------------------------------------------------------------------------------------
  // The key with its row's delay, loop and volume: the effect's id, or -1 when nothing started.
  static int PlaySoundEffect(const std::string& soundKey);
  // `st` may be null: the row is then looked up.
  static int PlaySoundEffect(const std::string& soundKey, float delay, bool isLoop, float volume, bool bOneShot,
                             const SoundTemplate* st);
  // Once, on the background source; one-shots have no id.
  static void PlaySoundEffectOneShot(const std::string& soundKey);
  // By key: the last effect started for the key.
  static void StopSoundEffect(const std::string& soundKey);
  static void StopSoundEffect(int soundId);
  static bool IsPlaySoundEffect(const std::string& soundKey);
  static bool IsPlaySoundEffect(int soundId);
  static void PauseEffect(const std::string& soundKey);
  static void PauseEffect(int soundId);
  static void ResumeEffect(const std::string& soundKey);
  static void ResumeEffect(int soundId);
  // The background music of a key: always looped, at volume 1.
  static void PlayBackground(const std::string& key);
  // Positional sound on the object's own audio source number `audioSourceIndex` (one is added
  // when the object has not that many). -1 stops all of the object's sources.
  static void PlaySoundEffect3D(engine::GameObject* go, const std::string& soundKey, bool isloop, float minDis,
                                float maxDis, float volume, float delay, int audioSourceIndex);
  static void StopSoundEffect3D(engine::GameObject* go, int audioSourceIndex);

  // One device vibration when the haptic switch is on.
  static void PlayVibrate();
  // Where vibrations go (the device's motor by default); null goes back to the device.
  using Vibrator = std::function<void()>;
  static void SetVibrator(Vibrator vibrator);

  // The run's sound bookkeeping: the last effect id of each key, and for keys with a minimum
  // gap the time of the last accepted request (milliseconds since 1970).
  static std::unordered_map<std::string, int>& s_soundIds();
  static std::unordered_map<std::string, int64_t>& lastSoundTime();
  static constexpr const char* s_default_audio_path = "Audio/";
  static constexpr const char* s_localization_audio_path = "";

  static constexpr const char* kMissingKeyLog = "not found SoundEffect key:";

 private:
  static std::string ArgText(const std::string& v) { return v; }
  static std::string ArgText(std::string_view v) { return std::string(v); }
  static std::string ArgText(const char* v) { return v ? v : ""; }
  static std::string ArgText(bool v) { return v ? "True" : "False"; }
  template <class N>
    requires(std::is_arithmetic_v<N> && !std::same_as<N, bool>)
  static std::string ArgText(N v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
  }
};

}  // namespace game
