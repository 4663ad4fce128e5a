#pragma once
// The settings as text, cached in front of the preference store: every sound effect asks for the
// effects switch, so after the first read of a setting the store is not touched again. Writes
// go to the cache and the store together, so the two never disagree.
#include <string>
#include <unordered_map>

namespace game {

class GameSetting {
 public:
  // Every setting read or written in this run, as text; entries are never removed.
  static std::unordered_map<std::string, std::string>& ConfigList();

  // With `Save`, the value is also stored under `name` and the store saved at once.
  static void SetConfig(const std::string& name, const std::string& value, bool Save);
  static void SetConfig(const std::string& name, const char* value, bool Save);
  static void SetConfig(const std::string& name, int value, bool Save);
  static void SetConfig(const std::string& name, float value, bool Save);

  static std::string GetConfig(const std::string& name, const std::string& defaultValue);
  // A cached text that is not a number reads as the default.
  static int GetConfig_Int(const std::string& name, int defaultValue);
  static float GetConfig_Float(const std::string& name, float defaultValue);
};

}  // namespace game
