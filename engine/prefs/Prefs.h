#pragma once
// The running engine's preference store, opened on first use in the data directory.
// The executable's data-directory flag and tests choose the directory before the first use.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {

class Prefs : public EngineService {
 public:
  Prefs();
  // The store of the current engine.
  static PreferenceStore& Store();
  // Where the next engine's store lives (the default directory when never set).
  static void SetDirectory(std::optional<std::filesystem::path> directory);
  static std::filesystem::path Directory();

 private:
  std::unique_ptr<PreferenceStore> store_;
};

}  // namespace engine
