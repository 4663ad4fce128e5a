/*
 * Forwards typed reads and writes to the shared preference store, with the default passed along on
 * reads.
 */
#include "game/core/Sql.h"

#include "engine/prefs/Prefs.h"

namespace game {

int Sql::GetInt(const std::string& key, int defaultV) { return engine::Prefs::Store().GetInt(key, defaultV); }
float Sql::GetFloat(const std::string& key, float defaultV) { return engine::Prefs::Store().GetFloat(key, defaultV); }
std::string Sql::GetString(const std::string& key, const std::string& defaultV) {
  return engine::Prefs::Store().GetString(key, defaultV);
}

void Sql::SetValue(const std::string& key, int value, bool Save) {
  auto& store = engine::Prefs::Store();
  store.SetInt(key, value);
  // Without `Save`, the value is only handed to the store.
  if (Save) store.Save();
}
void Sql::SetValue(const std::string& key, float value, bool Save) {
  auto& store = engine::Prefs::Store();
  store.SetFloat(key, value);
  if (Save) store.Save();
}
void Sql::SetValue(const std::string& key, const std::string& value, bool Save) {
  auto& store = engine::Prefs::Store();
  store.SetString(key, value);
  if (Save) store.Save();
}

}  // namespace game
