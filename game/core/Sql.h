#pragma once
// Typed reads and writes of the engine's preference store; `Save` writes the store to disk at once.
#include <string>

namespace game {

class Sql {
 public:
  static int GetInt(const std::string& key, int defaultV);
  static float GetFloat(const std::string& key, float defaultV);
  static std::string GetString(const std::string& key, const std::string& defaultV);
  static void SetValue(const std::string& key, int value, bool Save);
  static void SetValue(const std::string& key, float value, bool Save);
  static void SetValue(const std::string& key, const std::string& value, bool Save);
};

}  // namespace game
