#pragma once
// The preference store: ints, floats and strings under string keys, kept in one JSON file in
// the player's data directory. All of the game's save data lives here.
//
// Every write of money and progress saves the whole store at once, so a save is built to be
// cheap for a store of a few hundred keys, and atomic: the new file is written beside the old
// one, flushed to disk and renamed over it, so a crash or a kill at any moment leaves either the
// old or the new complete file. A file that cannot be read at all is kept aside under a new name
// and the game starts from its defaults; a file with a few keys that do not read keeps every
// other key, those read as their defaults (one warning each), and a copy of the file as it was
// is kept aside before any save replaces it.
//
// Example:
//   #include "engine/prefs/PreferenceStore.h"
//
//   int main() {
//     engine::PreferenceStore prefs(engine::PreferenceStore::DefaultDirectory());
//     int money = prefs.GetInt("money", 0);           // 0 on the first run
//     prefs.SetInt("money", money + 50);
//     prefs.SetString("GameSetting_music", "1");
//     if (!prefs.Save()) return 1;                     // the warning names the file
//     return 0;                                        // next run starts with 50 more
//   }
//
// Main thread only. Values written since the last successful save live only in memory.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceStore {
 public:
  static_assert(sizeof(int) == 4, "saved ints are 32-bit");

  // Points in a save at which a test can stop it, as a kill of the process would.
  enum class SaveStage {
    TempWritten,  // the temporary file is complete and flushed; the real file is still the old one
    Renamed,      // the new file has replaced the old one; the directory is not flushed yet
  };
  // Returns false to stop the save at that stage (Save then returns false and cleans up nothing).
  using SaveFaultHook = std::function<bool(SaveStage)>;

  static constexpr std::string_view kFileName = "prefs.json";

  // $XDG_DATA_HOME/checkpoint, else $HOME/.local/share/checkpoint.
  static std::filesystem::path DefaultDirectory();

  // Creates the directory when missing and loads the file in it, if any.
  explicit PreferenceStore(std::filesystem::path directory);

  // Two live stores on one file would overwrite each other's saves.
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;
  PreferenceStore(PreferenceStore&&) = default;
  PreferenceStore& operator=(PreferenceStore&&) = default;
  ~PreferenceStore() = default;

  bool HasKey(std::string_view key) const;

  // A key that is missing or holds another type reads as the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  // A key holds one value; writing it with another type replaces the old value. Keys must be
  // valid UTF-8 (a key that is not is refused with a warning); string values may be any bytes.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the whole store to disk. On failure logs a warning naming the file, keeps the values
  // in memory and returns false; the file on disk is then still the last good one.
  bool Save();

  const std::filesystem::path& Directory() const { return directory_; }
  const std::filesystem::path& Path() const { return path_; }
  // Where a save writes before renaming; a stale one from a crash is simply overwritten.
  const std::filesystem::path& TempPath() const { return tempPath_; }

  // Test hook: lets a test interrupt a save at a given stage.
  void SetSaveFaultHook(SaveFaultHook hook) { faultHook_ = std::move(hook); }

 private:
  using Value = std::variant<int, float, std::string>;

  void Load();
  void KeepBrokenFileAside(std::string_view reason);
  // A name beside the file that no earlier kept file has.
  std::filesystem::path FreeBrokenName() const;
  // Copies the file under a free name; empty when the copy failed.
  std::filesystem::path CopyFileAside() const;
  bool Set(std::string_view key, Value value);
  bool Interrupted(SaveStage stage) const;

  std::filesystem::path directory_;
  std::filesystem::path path_;
  std::filesystem::path tempPath_;
  // Sorted, so the same values always give the same file.
  std::map<std::string, Value, std::less<>> values_;
  SaveFaultHook faultHook_;
};

}  // namespace engine
