#include "game/GameTypes.h"

#include <mutex>

#include "engine/modules/Modules.h"

namespace game {

// Generated from the subsystem folders present (see game/CMakeLists.txt): calls each folder's
// RegisterTypes_<folder>() from its Types.cpp.
void RegisterSubsystemTypes();

void RegisterGameTypes() {
  static std::once_flag once;
  std::call_once(once, [] {
    engine::RegisterAllModules();
    RegisterSubsystemTypes();
  });
}

}  // namespace game
