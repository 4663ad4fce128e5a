/*
 * Reads and writes named settings through one text cache in front of the preference store. Each
 * typed SetConfig turns its value into text for the cache and, when Save is set, also writes the
 * value to the store in its own type and saves the store. The getters look in the cache first; on
 * a miss they ask the store and cache whatever it returns. Since the cache holds text, the number
 * getters must parse it again, and a text that does not parse gives the caller's default.
 */
#include "game/core/GameSetting.h"

#include <charconv>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"

namespace game {

namespace {
// The cache belongs to the running engine: a restart reads the store afresh.
struct SettingCache : engine::EngineService {
  std::unordered_map<std::string, std::string> ConfigList;
};

// Gives the shortest text that parses back to the same float, such as "0.5" for 0.5f, so caching
// as text loses no precision.
std::string FloatText(float v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  // std::to_chars writes no terminating zero, so the end pointer it returns has to bound the
  // string.
  return std::string(buf, r.ptr);
}

// Succeeds when the whole text is one number in range for N: as an int, "12" passes while "12px",
// "1.5" and an empty text fail. After a failure `out` may still hold a partly read number, so
// callers must test the result before using it.
template <class N>
bool Parse(const std::string& text, N& out) {
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}
}  // namespace

std::unordered_map<std::string, std::string>& GameSetting::ConfigList() {
  return engine::Engine::Current().Service<SettingCache>().ConfigList;
}

void GameSetting::SetConfig(const std::string& name, const std::string& value, bool Save) {
  ConfigList()[name] = value;
  // Without Save the new value lives in the cache alone: getters see it during this run, but the
  // store keeps its old value.
  if (!Save) return;
  engine::Prefs::Store().SetString(name, value);
  engine::Prefs::Store().Save();
}

void GameSetting::SetConfig(const std::string& name, const char* value, bool Save) {
  // Null is replaced before the string is built, because constructing a std::string from a null
  // pointer is undefined.
  SetConfig(name, std::string(value ? value : ""), Save);
}

void GameSetting::SetConfig(const std::string& name, int value, bool Save) {
  ConfigList()[name] = std::to_string(value);
  if (!Save) return;
  engine::Prefs::Store().SetInt(name, value);
  engine::Prefs::Store().Save();
}

void GameSetting::SetConfig(const std::string& name, float value, bool Save) {
  ConfigList()[name] = FloatText(value);
  if (!Save) return;
  engine::Prefs::Store().SetFloat(name, value);
  engine::Prefs::Store().Save();
}

std::string GameSetting::GetConfig(const std::string& name, const std::string& defaultValue) {
  auto& cache = ConfigList();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::string value = engine::Prefs::Store().GetString(name, defaultValue);
  // A default handed back by the store is cached like a stored value, so a later call with another
  // default still gets the first one.
  cache.emplace(name, value);
  return value;
}

int GameSetting::GetConfig_Int(const std::string& name, int defaultValue) {
  auto& cache = ConfigList();
  if (auto it = cache.find(name); it != cache.end()) {
    int v = 0;
    // The cached text may come from another overload: a float 2.0 is cached as "2" and reads as 2,
    // while 2.5 is cached as "2.5" and gives the default here.
    return Parse(it->second, v) ? v : defaultValue;
  }
  const int value = engine::Prefs::Store().GetInt(name, defaultValue);
  cache.emplace(name, std::to_string(value));
  return value;
}

float GameSetting::GetConfig_Float(const std::string& name, float defaultValue) {
  auto& cache = ConfigList();
  if (auto it = cache.find(name); it != cache.end()) {
    float v = 0;
    return Parse(it->second, v) ? v : defaultValue;
  }
  const float value = engine::Prefs::Store().GetFloat(name, defaultValue);
  cache.emplace(name, FloatText(value));
  return value;
}

}  // namespace game
