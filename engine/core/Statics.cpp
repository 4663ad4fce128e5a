#include "engine/core/Statics.h"

namespace engine {

namespace {
std::vector<Statics::Entry>& Registry() {
  static std::vector<Statics::Entry> entries;  // made on first use, before any registrar needs it
  return entries;
}
}  // namespace

void Statics::Add(std::string name, std::function<void()> reset, std::function<bool()> atInitial) {
  Registry().push_back({std::move(name), std::move(reset), std::move(atInitial)});
}

void Statics::ResetAll() {
  for (const Entry& e : Registry()) e.reset();
}

const std::vector<Statics::Entry>& Statics::Entries() { return Registry(); }

}  // namespace engine
