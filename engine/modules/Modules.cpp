#include "engine/modules/Modules.h"

#include <mutex>

namespace engine {

void RegisterAllModules() {
  static std::once_flag once;
  std::call_once(once, [] {});
}

}  // namespace engine
