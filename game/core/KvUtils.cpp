#include "game/core/KvUtils.h"

#include "engine/core/Log.h"

namespace game {

engine::GameObject* KvUtils::Instantiate(const std::string& path, engine::Transform* /*parent*/) {
  engine::Log::Error("KvUtils: cannot instantiate \"", path, "\": templates are not loaded yet");
  return nullptr;
}

}  // namespace game
