/*
 * Keeps the chosen directory in a process-wide static, so it can be set before any engine exists;
 * the store takes it when the Prefs service is constructed, and a later SetDirectory does not move
 * that store.
 */
#include "engine/prefs/Prefs.h"

namespace engine {

namespace {
std::optional<std::filesystem::path>& ChosenDirectory() {
  static std::optional<std::filesystem::path> dir;
  return dir;
}
}  // namespace

Prefs::Prefs() : store_(std::make_unique<PreferenceStore>(Directory())) {}

PreferenceStore& Prefs::Store() { return *Engine::Current().Service<Prefs>().store_; }

void Prefs::SetDirectory(std::optional<std::filesystem::path> directory) { ChosenDirectory() = std::move(directory); }

std::filesystem::path Prefs::Directory() {
  return ChosenDirectory() ? *ChosenDirectory() : PreferenceStore::DefaultDirectory();
}

}  // namespace engine
