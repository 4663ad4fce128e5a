/*
 * Maps a layer name to its number through one process-wide function behind a mutex, with "Default"
 * as 0 while none is installed.
 */
#include "engine/resources/LayerNames.h"

#include <mutex>

namespace engine {

namespace {
std::mutex& LookupMutex() {
  static std::mutex m;
  return m;
}
LayerNames::Lookup& Installed() {
  static LayerNames::Lookup lookup;
  return lookup;
}
}  // namespace

void LayerNames::Set(Lookup lookup) {
  std::lock_guard lock(LookupMutex());
  Installed() = std::move(lookup);
}

std::optional<int> LayerNames::Find(std::string_view name) {
  Lookup lookup;
  {
    // The function is copied and then called unlocked, so a lookup that itself calls Set or Find
    // cannot deadlock.
    std::lock_guard lock(LookupMutex());
    lookup = Installed();
  }
  if (lookup) {
    const std::optional<int> layer = lookup(name);
    if (layer && (*layer < 0 || *layer >= kLayerCount)) return std::nullopt;
    return layer;
  }
  if (name == "Default") return 0;
  return std::nullopt;
}

}  // namespace engine
